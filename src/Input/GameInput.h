#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Input/ControlMap.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The game's own input actions: the stick that walks the seller on the map ("Player"/"Stick": the on-screen stick
/// with a dead zone from 0.2 to 1, and W, A, S, D or the arrows), and a developer shortcut ("Cheats"/"PlayerMapMove":
/// a left click with the left Ctrl key held). Made once by the game controller, which owns it.
class GameInput : public Object {
public:
    /// A named group of bindings that a player's devices can use.
    struct ControlScheme {
        std::string name;
        std::string bindingGroup;
    };

    /// Hears every phase of the "Player" map's actions.
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnStick(ControlAction& context) = 0;
    };
    /// Hears every phase of the "Cheats" map's actions.
    class ICheatsActions {
    public:
        virtual ~ICheatsActions() = default;
        virtual void OnPlayerMapMove(ControlAction& context) = 0;
    };

    /// The "Player" map. Receivers must be Objects; each is called while it lives, in the order added.
    struct PlayerActions {
        GameInput* m_Wrapper;
        ControlAction& Stick() const { return *m_Wrapper->m_Player_Stick; }
        ControlMap& Get() const { return *m_Wrapper->m_Player; }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().IsEnabled(); }
        /// An instance already listed, or one that is not an Object, is not added.
        void AddCallbacks(IPlayerActions* instance) const;
        void RemoveCallbacks(IPlayerActions* instance) const;
        /// Removes every receiver, then adds instance.
        void SetCallbacks(IPlayerActions* instance) const;
    };
    /// The "Cheats" map, as PlayerActions.
    struct CheatsActions {
        GameInput* m_Wrapper;
        ControlAction& PlayerMapMove() const { return *m_Wrapper->m_Cheats_PlayerMapMove; }
        ControlMap& Get() const { return *m_Wrapper->m_Cheats; }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().IsEnabled(); }
        void AddCallbacks(ICheatsActions* instance) const;
        void RemoveCallbacks(ICheatsActions* instance) const;
        void SetCallbacks(ICheatsActions* instance) const;
    };

    GameInput();
    ~GameInput() override;
    GameInput(const GameInput&) = delete;
    GameInput& operator=(const GameInput&) = delete;

    /// "GameInput".
    const std::string& Name() const { return _name; }
    /// The maps of the set, "Player" then "Cheats".
    const std::vector<std::unique_ptr<ControlMap>>& asset() const { return _maps; }
    /// Drops every map and its actions; the game controller calls it when it goes.
    void Dispose();

    PlayerActions Player() { return {this}; }
    CheatsActions Cheats() { return {this}; }
    /// Every map.
    void Enable();
    void Disable();

    /// The one scheme, "Default", that asks for the touch screen and takes a mouse, keyboard or gamepad too.
    const std::vector<ControlScheme>& ControlSchemes() const { return _schemes; }
    const ControlScheme& DefaultScheme();
    /// Whether the action is one of the set's.
    bool Contains(const ControlAction& action) const;
    /// Every action of the set, map by map.
    std::vector<ControlAction*> Actions() const;
    /// Every binding of the set, action by action.
    std::vector<ControlBinding> Bindings() const;
    /// By "Map/Action" or by the action's name alone; nullptr when missing unless throwIfNotFound, which throws
    /// std::out_of_range naming it.
    ControlAction* FindAction(std::string_view actionNameOrId, bool throwIfNotFound = false) const;
    /// The action's binding of that name ("WASD", "Ctrl+click"), or nullptr.
    const ControlBinding* FindBinding(std::string_view actionNameOrId, std::string_view bindingName) const;

private:
    template <class Receiver>
    static void AddReceiver(std::vector<Ref<Object>>& list, Receiver* instance);
    template <class Receiver>
    static void RemoveReceiver(std::vector<Ref<Object>>& list, Receiver* instance);
    template <class Receiver, class Call>
    void Relay(ControlAction& action, std::vector<Ref<Object>>& list, Call call);

    std::string _name = "GameInput";
    std::vector<std::unique_ptr<ControlMap>> _maps;
    std::vector<ControlScheme> _schemes;
    ControlMap* m_Player = nullptr; ///< owned by _maps
    ControlMap* m_Cheats = nullptr;
    ControlAction* m_Player_Stick = nullptr;
    ControlAction* m_Cheats_PlayerMapMove = nullptr;
    int m_DefaultSchemeIndex = -1;
    std::vector<Ref<Object>> m_PlayerActionsCallbackInterfaces;
    std::vector<Ref<Object>> m_CheatsActionsCallbackInterfaces;
};
