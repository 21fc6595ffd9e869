/*
 * Keeps the open screens and two queues of one-shot scene actions in one shared state. Adding a
 * screen takes the highest open order, derives the new screen's order and plane distance from it,
 * appends the screen to the list and hands it to the back-button controller. Load actions wait
 * under a scene name and unload actions under a scene address. Two listeners on the current world
 * take them out as its scene notices arrive.
 */
#include "Framework/UI/UiScreenLayout.h"

#include "Engine/Core/RunState.h"
#include "Engine/Scene/World.h"
#include "Framework/BackButton/BackButtonController.h"

#include <algorithm>

namespace ZorvTools::UI {

namespace {

struct PendingLoad {
    std::string name;
    std::function<void(Scene&)> action;
};

struct PendingUnload {
    const Scene* scene = nullptr;
    std::function<void()> action;
};

struct LayoutState {
    std::vector<IScreen*> screenList;
    int orderStart = 0;
    float uiPlaneStart = -50.0f;
    float uiPlaneDistance = -1.0f;
    const World* listening = nullptr; ///< the world whose scene notices are followed
    std::vector<PendingLoad> loads;
    std::vector<PendingUnload> unloads;
};

LayoutState& State() {
    static RunStatic<LayoutState> state;
    return *state;
}

void OnSceneLoaded(Scene& scene) {
    auto& loads = State().loads;
    auto found =
        std::find_if(loads.begin(), loads.end(), [&](const PendingLoad& load) { return load.name == scene.Name(); });
    if (found == loads.end())
        return;
    // The action is moved out and its entry erased before the call, because the action may itself
    // queue or drop waits, which would invalidate the iterator. One notice runs one entry: of two
    // waiting for the same name, the older runs at this load and the other at the next.
    std::function<void(Scene&)> action = std::move(found->action);
    loads.erase(found);
    action(scene);
}

void OnSceneUnloaded(Scene& scene) {
    auto& unloads = State().unloads;
    auto found = std::find_if(unloads.begin(), unloads.end(),
                              [&](const PendingUnload& unload) { return unload.scene == &scene; });
    if (found == unloads.end())
        return;
    std::function<void()> action = std::move(found->action);
    unloads.erase(found);
    action();
}

void Listen() {
    LayoutState& state = State();
    World& world = World::Current();
    // Adding the listeners twice to one world would let a single load run two waiting actions of
    // the same name.
    if (state.listening == &world)
        return;
    world.SceneLoaded.Add(&OnSceneLoaded);
    world.SceneUnloaded.Add(&OnSceneUnloaded);
    state.listening = &world;
}

IBackButtonHandler& HandlerOf(IScreen& screen) {
    auto* handler = dynamic_cast<IBackButtonHandler*>(&screen);
    if (!handler)
        throw std::logic_error("a screen in the layout must handle the back button");
    return *handler;
}

} // namespace

int UiScreenLayout::OrderStart() {
    return State().orderStart;
}
void UiScreenLayout::SetOrderStart(int order) {
    State().orderStart = order;
}
float UiScreenLayout::UiPlaneStart() {
    return State().uiPlaneStart;
}
void UiScreenLayout::SetUiPlaneStart(float distance) {
    State().uiPlaneStart = distance;
}
float UiScreenLayout::UiPlaneDistance() {
    return State().uiPlaneDistance;
}
void UiScreenLayout::SetUiPlaneDistance(float distance) {
    State().uiPlaneDistance = distance;
}

std::span<IScreen* const> UiScreenLayout::Screens() {
    return State().screenList;
}

int UiScreenLayout::GetMaxOrder() {
    int order = OrderStart();
    for (IScreen* screen : Screens())
        order = std::max(order, screen->Order());
    return order;
}

void UiScreenLayout::AddScreen(IScreen& screen) {
    // Fetched first because it can throw: a screen that is no handler then leaves the list and the
    // back-button chain untouched.
    IBackButtonHandler& handler = HandlerOf(screen);
    int maxOrder = GetMaxOrder();
    screen.SetOrder(maxOrder + 1);
    // maxOrder is the highest order before this screen joins. With the default settings the first
    // screen gets order 1 at -50, the second order 2 at -50 + -1 * 1 = -51.
    screen.SetPlaneDistance(UiPlaneStart() + UiPlaneDistance() * float(maxOrder - OrderStart()));
    State().screenList.push_back(&screen);
    BackButtonController::Instance().Add(handler);
}

void UiScreenLayout::RemoveScreen(IScreen& screen) {
    auto& list = State().screenList;
    if (auto found = std::find(list.begin(), list.end(), &screen); found != list.end())
        list.erase(found);
    BackButtonController::Instance().Remove(HandlerOf(screen));
}

void UiScreenLayout::WhenSceneLoaded(std::string name, std::function<void(Scene&)> action) {
    Listen();
    State().loads.push_back({std::move(name), std::move(action)});
}

void UiScreenLayout::ForgetSceneLoaded(const std::string& name) {
    auto& loads = State().loads;
    // The reverse search finds the newest entry. base() of a reverse iterator points one element
    // past its match, so next() steps back: with the match at index 2, found.base() is index 3 and
    // next(found).base() is index 2.
    auto found = std::find_if(loads.rbegin(), loads.rend(), [&](const PendingLoad& load) { return load.name == name; });
    if (found != loads.rend())
        loads.erase(std::next(found).base());
}

void UiScreenLayout::WhenSceneUnloaded(const Scene& scene, std::function<void()> action) {
    Listen();
    State().unloads.push_back({&scene, std::move(action)});
}

} // namespace ZorvTools::UI
