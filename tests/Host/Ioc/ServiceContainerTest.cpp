/*
 * Exercises the service container from registration through resolution to disposal, using small
 * types that declare their constructor parameters in DeclareConstructors. Constructors and Dispose
 * methods append to one static list, which turns build and disposal order into something a test
 * can compare. Registration goes through a fluent descriptor that takes effect when it is applied
 * or made a singleton; resolution then picks a constructor and builds its dependencies first.
 * Refusals are checked by their exact text, so changing a type name or namespace here changes the
 * expected messages.
 */
#include "Host/Ioc/ServiceContainer.h"
#include "Host/Ioc/ServiceFluentDescriptor.h"
#include "Host/Ioc/ServiceProviderExtensions.h"

#include "Support/TestWorld.h"

#include <string>
#include <vector>

using namespace Pallix;
using namespace Pallix::Ioc;
using testing::ElementsAre;
using testing::HasSubstr;

namespace IocTest {

/// Who was built, in order, across one test.
std::vector<std::string>& Built() {
    // One list serves the whole test process, so entries would leak from test to test if SetUp did
    // not clear it.
    static std::vector<std::string> built;
    return built;
}

struct IClock {
    virtual ~IClock() = default;
};
struct IStorage {
    virtual ~IStorage() = default;
};
struct ISaver {
    virtual ~ISaver() = default;
};
struct IExtra {
    virtual ~IExtra() = default;
};

struct Clock : IClock {
    Clock() { Built().push_back("Clock"); }
};
struct Storage : IStorage {
    explicit Storage(std::shared_ptr<IClock> clock) : clock(std::move(clock)) { Built().push_back("Storage"); }
    // The container is told the parameter types here; the list must match a real constructor, in
    // the same order.
    static void DeclareConstructors(Constructors<Storage>& constructors) { constructors.Add<IClock>(); }
    std::shared_ptr<IClock> clock;
};
struct Saver : ISaver {
    Saver(std::shared_ptr<IStorage> storage, std::shared_ptr<IClock> clock) : storage(storage), clock(clock) {
        Built().push_back("Saver");
    }
    static void DeclareConstructors(Constructors<Saver>& constructors) { constructors.Add<IStorage, IClock>(); }
    std::shared_ptr<IStorage> storage;
    std::shared_ptr<IClock> clock;
};

/// Takes the most it can get.
struct Flexible {
    Flexible(std::shared_ptr<IClock>, std::shared_ptr<IStorage>) : chosen("clock and storage") {}
    explicit Flexible(std::shared_ptr<IClock>) : chosen("clock") {}
    // The smaller constructor is declared first on purpose, so picking the first usable one would
    // give "clock" where the test expects "clock and storage".
    static void DeclareConstructors(Constructors<Flexible>& constructors) {
        constructors.Add<IClock>();
        constructors.Add<IClock, IStorage>();
    }
    std::string chosen;
};
struct Torn {
    Torn(std::shared_ptr<IClock>, std::shared_ptr<IStorage>) {}
    explicit Torn(std::shared_ptr<IExtra>) {}
    // Neither parameter list contains the other, so with all three services present no constructor
    // is the richer one. In Flexible, by contrast, {IClock} is a subset of {IClock, IStorage},
    // which settles the choice.
    static void DeclareConstructors(Constructors<Torn>& constructors) {
        constructors.Add<IClock, IStorage>();
        constructors.Add<IExtra>();
    }
};
struct Extra : IExtra {};
// Implements two abstractions so that one registration can hold a binding that is allowed and
// another that is refused.
struct ExtraClock : IExtra, IClock {};

struct ICycleA {
    virtual ~ICycleA() = default;
};
struct ICycleB {
    virtual ~ICycleB() = default;
};
// Together with CycleB this closes a circle: building either one needs the other first.
struct CycleA : ICycleA {
    explicit CycleA(std::shared_ptr<ICycleB>) {}
    static void DeclareConstructors(Constructors<CycleA>& constructors) { constructors.Add<ICycleB>(); }
};
struct CycleB : ICycleB {
    explicit CycleB(std::shared_ptr<ICycleA>) {}
    static void DeclareConstructors(Constructors<CycleB>& constructors) { constructors.Add<ICycleA>(); }
};

struct ISound {
    virtual ~ISound() = default;
    virtual std::string Name() const = 0;
};
struct Bell : ISound {
    std::string Name() const override { return "bell"; }
};
struct Horn : ISound {
    std::string Name() const override { return "horn"; }
};
/// Hears every sound there is.
struct Orchestra {
    explicit Orchestra(Many<ISound> sounds) : sounds(std::move(sounds)) {}
    static void DeclareConstructors(Constructors<Orchestra>& constructors) { constructors.Add<Many<ISound>>(); }
    Many<ISound> sounds;
};

// Construction is not recorded, only disposal, so the list shows disposals alone. Derived types
// set the name in their constructors.
struct Closer : IDisposable {
    void Dispose() override { Built().push_back(name + " disposed"); }
    std::string name;
};
struct FirstCloser : Closer {
    FirstCloser() { name = "first"; }
};
struct SecondCloser : Closer {
    // The parameter is not stored; it is there to make the container build FirstCloser before this
    // object.
    explicit SecondCloser(std::shared_ptr<FirstCloser>) { name = "second"; }
    static void DeclareConstructors(Constructors<SecondCloser>& constructors) { constructors.Add<FirstCloser>(); }
};

} // namespace IocTest

using namespace IocTest;

class ServiceContainerTest : public TestWorld {
protected:
    void SetUp() override { Built().clear(); }

    template <class Impl, class Abstraction>
    void Singleton() {
        // Abstraction is a template parameter, so the call to BindTo needs the template keyword to
        // parse. Passing the same type twice, as in Singleton<Torn, Torn>, binds a type to itself
        // so that it can be requested directly.
        AsSingleton(CreateService(container).SetImplementationType<Impl>().template BindTo<Abstraction>());
    }

    ServiceContainer container;
};

TEST_F(ServiceContainerTest, ServicesAreBuiltInDependencyOrderOnceEach) {
    // Registered in the reverse of the dependency order, so the order Clock, Storage, Saver can
    // come only from resolution.
    Singleton<Saver, ISaver>();
    Singleton<Storage, IStorage>();
    Singleton<Clock, IClock>();
    EXPECT_THAT(Built(), testing::IsEmpty()) << "registration builds nothing";

    auto saver = std::dynamic_pointer_cast<Saver>(GetRequiredService<ISaver>(container));

    ASSERT_TRUE(saver);
    EXPECT_THAT(Built(), ElementsAre("Clock", "Storage", "Saver"));
    // Saver received its clock directly and Storage received one too; equal pointers prove that a
    // singleton is shared within a single resolution, not just between requests.
    EXPECT_EQ(saver->clock, std::dynamic_pointer_cast<Storage>(saver->storage)->clock);
    EXPECT_EQ(GetService<ISaver>(container), saver);
    EXPECT_THAT(Built(), ElementsAre("Clock", "Storage", "Saver"));
}

TEST_F(ServiceContainerTest, ACircularDependencyIsRefusedWithItsPath) {
    Singleton<CycleA, ICycleA>();
    Singleton<CycleB, ICycleB>();

    try {
        GetService<ICycleA>(container);
        FAIL() << "a circle was resolved";
    } catch (const InvalidOperationError& error) {
        // The path names implementations, not the requested abstractions, and repeats the starting
        // type at the end to show where the circle closes.
        EXPECT_STREQ(error.what(), "A circular dependency was detected for the service of type 'IocTest::CycleA'.\n"
                                   "IocTest::CycleA ->\n"
                                   "IocTest::CycleB ->\n"
                                   "IocTest::CycleA");
    }
    // A second request must throw again rather than return null or recurse through leftovers of
    // the first attempt.
    EXPECT_THROW(GetService<ICycleA>(container), InvalidOperationError) << "a refused service stays refused";
}

TEST_F(ServiceContainerTest, TheRichestUsableConstructorIsChosen) {
    struct Case {
        const char* name;
        bool clock, storage;
        const char* chosen; ///< nullptr: no constructor can be used
    };
    const Case cases[] = {
        {"both services", true, true, "clock and storage"},
        {"only the clock", true, false, "clock"},
        {"neither", false, false, nullptr},
    };
    for (const Case& row : cases) {
        // Each row needs its own container, since a clock registered for one row would otherwise
        // still be there for "neither".
        ServiceContainer fresh;
        if (row.clock)
            AsSingleton(CreateService(fresh).SetImplementationType<Clock>().BindTo<IClock>());
        if (row.storage)
            AsSingleton(CreateService(fresh).SetImplementationType<Storage>().BindTo<IStorage>());
        AsSingleton(CreateService(fresh).SetImplementationType<Flexible>().BindTo<Flexible>());
        if (row.chosen) {
            EXPECT_EQ(GetRequiredService<Flexible>(fresh)->chosen, row.chosen) << row.name;
        } else {
            try {
                GetService<Flexible>(fresh);
                // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would return
                // from the test.
                ADD_FAILURE() << row.name << ": built without its services";
            } catch (const InvalidOperationError& error) {
                EXPECT_STREQ(error.what(), "No constructor for type 'IocTest::Flexible' can be instantiated using "
                                           "services from the service container and default values.");
            }
        }
    }
}

TEST_F(ServiceContainerTest, TwoUnrelatedUsableConstructorsAreAmbiguous) {
    Singleton<Clock, IClock>();
    Singleton<Storage, IStorage>();
    Singleton<Extra, IExtra>();
    // All dependencies are registered, so the refusal below is about choosing between two usable
    // constructors, not about a missing service.
    Singleton<Torn, Torn>();

    try {
        GetService<Torn>(container);
        FAIL() << "an ambiguous type was built";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "Unable to activate type 'IocTest::Torn'. The following constructors are ambiguous:\n"
                     "IocTest::Torn(IocTest::IClock, IocTest::IStorage)\n"
                     "IocTest::Torn(IocTest::IExtra)");
    }
}

TEST_F(ServiceContainerTest, AServiceMissingAtFirstRequestIsFoundOnceRegistered) {
    Singleton<Storage, IStorage>();
    // The failure must not be remembered: once the clock is registered, the same request builds
    // the storage. GetService throws here instead of returning null because IStorage is bound but
    // cannot be built.
    EXPECT_THROW(GetService<IStorage>(container), InvalidOperationError);

    Singleton<Clock, IClock>();

    EXPECT_TRUE(GetService<IStorage>(container));
}

TEST_F(ServiceContainerTest, TheLastBoundServiceAnswersAndASequenceGathersAll) {
    Singleton<Bell, ISound>();
    Singleton<Horn, ISound>();
    Singleton<Orchestra, Orchestra>();

    // A single request gets the latest binding, Horn, while the sequence keeps registration order,
    // bell then horn. Orchestra gets the same two through its constructor.
    EXPECT_EQ(GetRequiredService<ISound>(container)->Name(), "horn");
    auto sounds = GetRequiredService<Many<ISound>>(container);
    ASSERT_EQ(sounds->size(), 2u);
    EXPECT_EQ((*sounds)[0]->Name(), "bell");
    EXPECT_EQ((*sounds)[1]->Name(), "horn");
    EXPECT_EQ(GetRequiredService<Orchestra>(container)->sounds.size(), 2u);
    // Callers of GetService for a sequence must therefore check for null before iterating.
    EXPECT_EQ(GetService<Many<IExtra>>(container), nullptr) << "no services is nothing, not an empty list";
}

TEST_F(ServiceContainerTest, ExclusiveBindingsKeepOtherServicesOff) {
    // Exclusivity is tested from both sides: first a later service tries to join an abstraction
    // already reserved, then an exclusive binding is attempted on one that is already in use.
    AsSingleton(CreateService(container).SetImplementationType<Bell>().ExclusivelyBindTo<ISound>());
    try {
        Singleton<Horn, ISound>();
        FAIL() << "bound to an exclusive abstraction";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Unable to make a binding between a service of type 'IocTest::Horn' and a service "
                                   "abstraction of type 'IocTest::ISound' because the abstraction is already "
                                   "reserved by another service and marked as exclusive.");
    }

    Singleton<Clock, IClock>();
    try {
        // The IExtra binding comes first and would be acceptable alone. It must still vanish when
        // the IClock binding is refused, so a registration takes effect as a whole or not at all.
        AsSingleton(
            CreateService(container).SetImplementationType<ExtraClock>().BindTo<IExtra>().ExclusivelyBindTo<IClock>());
        FAIL() << "an exclusive binding took a used abstraction";
    } catch (const InvalidOperationError& error) {
        EXPECT_THAT(error.what(), HasSubstr("because the abstraction is already reserved by other services."));
    }
    EXPECT_EQ(GetService<IExtra>(container), nullptr) << "a refused registration binds nothing";
    // Registering the same implementation again works only if the refused attempt left no record
    // of its type; the container rejects duplicate implementation types, as the next block shows.
    Singleton<ExtraClock, IExtra>();
    EXPECT_TRUE(GetService<IExtra>(container)) << "a refused registration records nothing";

    try {
        // The abstraction is new this time, so the refusal rests on the implementation type alone.
        Singleton<ExtraClock, ExtraClock>();
        FAIL() << "the same implementation registered twice";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Unable to add a new service of type 'IocTest::ExtraClock'. The service container "
                                   "already contains a service with the same type.");
    }
}

TEST_F(ServiceContainerTest, LifetimesDecideHowManyObjectsThereAre) {
    struct Bound : IClock, IStorage {};
    AsSingleton(CreateService(container).SetImplementationType<Bound>().BindTo<IClock>().BindTo<IStorage>());
    CreateService(container)
        .SetImplementationType<Bell>()
        .BindTo<ISound>()
        .SetLifetime(ServiceLifetime::Transient)
        .Apply();
    // Applied without a BindTo, so asking even for the concrete type gives null.
    CreateService(container).SetImplementationType<Extra>().SetLifetime(ServiceLifetime::Transient).Apply();

    // The IClock and IStorage parts of one object lie at different addresses, so both are cast
    // back to Bound before comparing.
    EXPECT_EQ(dynamic_cast<Bound*>(GetService<IClock>(container).get()),
              dynamic_cast<Bound*>(GetService<IStorage>(container).get()))
        << "one singleton under two abstractions";
    // Both temporary pointers live until the comparison ends, so the second object cannot reuse
    // the first one's address and look equal.
    EXPECT_NE(GetService<ISound>(container), GetService<ISound>(container));
    EXPECT_EQ(GetService<Extra>(container), nullptr) << "a service bound to nothing is found by nothing";
    // The container answers for its own interface without any registration; the cast makes both
    // sides the same pointer type.
    EXPECT_EQ(GetService<IServiceContainer>(container).get(), static_cast<IServiceContainer*>(&container.Engine()));
}

TEST_F(ServiceContainerTest, DisposalDisposesKeptObjectsNewestFirstAndEndsTheContainer) {
    Singleton<FirstCloser, FirstCloser>();
    Singleton<SecondCloser, SecondCloser>();
    // Only the second closer is requested; the first is built on the way, as its dependency. That
    // makes the second the newer object and so the first to be disposed.
    GetService<SecondCloser>(container);
    Bell bell;
    // The service is the caller's own stack object, not a copy, as the address check below
    // confirms.
    AsSingleton(CreateService(container).SetImplementationInstance(bell).BindTo<ISound>());
    EXPECT_EQ(GetService<ISound>(container).get(), &bell);

    container.Dispose();
    // Disposing again must be harmless: the list would hold four entries if the closers were
    // disposed twice.
    container.Dispose();

    EXPECT_THAT(Built(), ElementsAre("second disposed", "first disposed"));
    EXPECT_THROW(GetService<ISound>(container), ObjectDisposedError);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((Singleton<Clock, IClock>()), ObjectDisposedError);
    // The scope reached through the engine must refuse as well, so disposal cannot be bypassed by
    // skipping the outer container.
    EXPECT_THROW(container.Engine().RootScope().GetService(ServiceType::Of<ISound>()), ObjectDisposedError);
}
