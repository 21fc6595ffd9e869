/*
 * Builds the game's two control maps and passes their action events to registered receivers. The
 * constructor creates maps, actions and bindings, then Relay subscribes one handler per action to
 * its three phases. The PlayerActions and CheatsActions views edit the receiver lists those
 * handlers read, so a change takes effect from the next event. Lookups walk _maps, which owns the
 * maps; the raw map and action pointers are shortcuts into it and are valid until Dispose.
 */
#include "Input/GameInput.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float StickDeadZoneMin = 0.2f;
constexpr float StickDeadZoneMax = 1.0f;

} // namespace

GameInput::GameInput() {
    _schemes.push_back({"Default", "Default"});
    // The raw pointer stays valid when _maps grows, because the vector moves the unique_ptr and
    // not the map it owns.
    m_Player = _maps.emplace_back(std::make_unique<ControlMap>("Player")).get();
    m_Player_Stick = &m_Player->Add("Stick", ActionKind::Axis);
    m_Player_Stick->Bind(ControlBinding::ScreenStick().WithDeadZone(StickDeadZoneMin, StickDeadZoneMax));
    m_Player_Stick->Bind(ControlBinding::MovementKeys().Named("WASD"));
    m_Cheats = _maps.emplace_back(std::make_unique<ControlMap>("Cheats")).get();
    m_Cheats_PlayerMapMove = &m_Cheats->Add("PlayerMapMove", ActionKind::Button);
    m_Cheats_PlayerMapMove->Bind(ControlBinding::MouseButton().WithModifier(Key::LeftControl).Named("Ctrl+click"));

    // Started, Performed and Cancelled all arrive at the same receiver method, which gets the
    // action itself as its context.
    Relay<IPlayerActions>(*m_Player_Stick, m_PlayerActionsCallbackInterfaces,
                          [](IPlayerActions& receiver, ControlAction& action) { receiver.OnStick(action); });
    Relay<ICheatsActions>(*m_Cheats_PlayerMapMove, m_CheatsActionsCallbackInterfaces,
                          [](ICheatsActions& receiver, ControlAction& action) { receiver.OnPlayerMapMove(action); });
}

GameInput::~GameInput() {
    Dispose();
}

void GameInput::Dispose() {
    // The shortcuts are cleared along with the maps they point into, so the Player and Cheats
    // views must not be used to reach a map or action afterwards. A second call, as from the
    // destructor, finds everything empty and changes nothing.
    m_Player = m_Cheats = nullptr;
    m_Player_Stick = m_Cheats_PlayerMapMove = nullptr;
    m_PlayerActionsCallbackInterfaces.clear();
    m_CheatsActionsCallbackInterfaces.clear();
    _maps.clear();
}

template <class Receiver, class Call>
void GameInput::Relay(ControlAction& action, std::vector<Ref<Object>>& list, Call call) {
    // The list is captured by reference so that receivers added later are heard too; it must
    // therefore be a member that lives as long as the subscription.
    auto relay = [&list, call](ControlAction& context) {
        // Iterates over a copy, since a receiver may add or remove callbacks while it is called.
        // One removed during the event can still get this event.
        const std::vector<Ref<Object>> receivers = list;
        for (const Ref<Object>& receiver : receivers)
            if (auto* live = dynamic_cast<Receiver*>(receiver.Get()))
                call(*live, context);
    };
    action.Started.Add(this, relay);
    action.Performed.Add(this, relay);
    action.Cancelled.Add(this, relay);
}

template <class Receiver>
void GameInput::AddReceiver(std::vector<Ref<Object>>& list, Receiver* instance) {
    // The receiver interfaces do not derive from Object, so this casts across to the instance's
    // Object side. A null instance gives null and is not added, which makes SetCallbacks(nullptr)
    // simply clear the list.
    auto* object = dynamic_cast<Object*>(instance);
    if (!object || std::find(list.begin(), list.end(), Ref<Object>(object)) != list.end())
        return;
    list.push_back(object);
}

template <class Receiver>
void GameInput::RemoveReceiver(std::vector<Ref<Object>>& list, Receiver* instance) {
    // The list holds Object references, so the interface pointer needs the same cast before it can
    // be compared.
    auto* object = dynamic_cast<Object*>(instance);
    std::erase(list, Ref<Object>(object));
}

void GameInput::PlayerActions::AddCallbacks(IPlayerActions* instance) const {
    AddReceiver(m_Wrapper->m_PlayerActionsCallbackInterfaces, instance);
}

void GameInput::PlayerActions::RemoveCallbacks(IPlayerActions* instance) const {
    RemoveReceiver(m_Wrapper->m_PlayerActionsCallbackInterfaces, instance);
}

void GameInput::PlayerActions::SetCallbacks(IPlayerActions* instance) const {
    m_Wrapper->m_PlayerActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

void GameInput::CheatsActions::AddCallbacks(ICheatsActions* instance) const {
    AddReceiver(m_Wrapper->m_CheatsActionsCallbackInterfaces, instance);
}

void GameInput::CheatsActions::RemoveCallbacks(ICheatsActions* instance) const {
    RemoveReceiver(m_Wrapper->m_CheatsActionsCallbackInterfaces, instance);
}

void GameInput::CheatsActions::SetCallbacks(ICheatsActions* instance) const {
    m_Wrapper->m_CheatsActionsCallbackInterfaces.clear();
    AddCallbacks(instance);
}

void GameInput::Enable() {
    for (const auto& map : _maps)
        map->Enable();
}

void GameInput::Disable() {
    for (const auto& map : _maps)
        map->Disable();
}

const GameInput::ControlScheme& GameInput::DefaultScheme() {
    // Searched once and then remembered by index. If no scheme matched, the index would stay -1
    // and at() would throw std::out_of_range.
    if (m_DefaultSchemeIndex == -1)
        for (size_t i = 0; i < _schemes.size(); ++i)
            if (_schemes[i].name == "Default")
                m_DefaultSchemeIndex = int(i);
    return _schemes.at(size_t(m_DefaultSchemeIndex));
}

bool GameInput::Contains(const ControlAction& action) const {
    const std::vector<ControlAction*> all = Actions();
    // Compares addresses, so an action of the same name from another set does not count.
    return std::find(all.begin(), all.end(), &action) != all.end();
}

// The pointers are not owned by the caller and end with the maps in Dispose.
std::vector<ControlAction*> GameInput::Actions() const {
    std::vector<ControlAction*> all;
    for (const auto& map : _maps)
        for (const auto& action : map->Actions())
            all.push_back(action.get());
    return all;
}

// Returns copies; changing them does not change the actions' own bindings.
std::vector<ControlBinding> GameInput::Bindings() const {
    std::vector<ControlBinding> all;
    for (const ControlAction* action : Actions())
        all.insert(all.end(), action->Bindings().begin(), action->Bindings().end());
    return all;
}

ControlAction* GameInput::FindAction(std::string_view actionNameOrId, bool throwIfNotFound) const {
    // "Player/Stick" splits at index 6 into map "Player" and action "Stick". Only the first slash
    // splits; without one, the maps are searched in order and the first match wins.
    const size_t slash = actionNameOrId.find('/');
    for (const auto& map : _maps) {
        if (slash == std::string_view::npos) {
            if (ControlAction* found = map->Find(actionNameOrId))
                return found;
        } else if (map->Name() == actionNameOrId.substr(0, slash)) {
            if (ControlAction* found = map->Find(actionNameOrId.substr(slash + 1)))
                return found;
        }
    }
    if (throwIfNotFound)
        throw std::out_of_range("Cannot find action '" + std::string(actionNameOrId) + "'");
    return nullptr;
}

const ControlBinding* GameInput::FindBinding(std::string_view actionNameOrId, std::string_view bindingName) const {
    const ControlAction* action = FindAction(actionNameOrId);
    if (!action)
        return nullptr;
    for (const ControlBinding& binding : action->Bindings())
        if (binding.name == bindingName)
            return &binding;
    return nullptr;
}
