#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>

/// Thrown when a Ref whose object is gone is dereferenced.
class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

/// The identity of a tracked object: a slot in the engine's table and the generation that lived there.
/// A handle outlives its object safely; it simply stops matching.
struct ObjectHandle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const;
    explicit operator bool() const { return IsAlive(); }
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

/// Anything that others may hold weakly: scene objects, components, assets, and plain game objects such as
/// levels. Not copyable; its handle is fixed for its lifetime.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectHandle Handle() const { return _handle; }

    /// Unique for the whole process and never reused; gives stable ordering without looking at addresses.
    uint64_t InstanceId() const { return _instanceId; }

private:
    ObjectHandle _handle;
    uint64_t _instanceId;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);

/// A trivially copyable weak handle. It is false once its object is gone and throws NullReferenceError when
/// dereferenced then. Store Refs in fields; raw pointers and references live only as parameters and locals.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _handle(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(Ref<U> other) : _object(other.Get()), _handle(other.Handle()) {}

    /// The object, or nullptr when it is gone.
    T* Get() const { return _handle.IsAlive() ? _object : nullptr; }
    /// The object; throws NullReferenceError when it is gone.
    T& operator*() const { return *Checked(); }
    T* operator->() const { return Checked(); }
    explicit operator bool() const { return _handle.IsAlive(); }

    ObjectHandle Handle() const { return _handle; }
    /// The object as U when it is one, else an empty Ref.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    /// Refs compare by identity; an empty Ref equals a Ref whose object is gone.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(std::nullptr_t) const { return !_handle.IsAlive(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* Checked() const {
        if (!_handle.IsAlive())
            ThrowNullReference(typeid(T));
        return _object;
    }

    T* _object = nullptr;
    ObjectHandle _handle;
};

template <class T>
struct std::hash<Ref<T>> {
    size_t operator()(const Ref<T>& ref) const {
        return std::hash<uint64_t>()(uint64_t(ref.Handle().slot) << 32 | ref.Handle().generation);
    }
};

/// A readable name for a type, without compiler decoration.
std::string TypeName(std::type_index type);
