#pragma once

class NavMeshCharacterAgent;
class Rigidbody;
class SceneObject;

namespace Quillory::MetaGame {

/// A character that the map's navigation agent can walk: the agent reads its speed, radius and height when it is
/// made and the speed again at every move, keeps itself in CharacterAgent, and says when a movement starts and ends.
class INavMeshCharacter {
public:
    virtual ~INavMeshCharacter() = default;

    virtual SceneObject& CharacterObject() = 0;
    /// Nullptr for a character without a physics body.
    virtual Rigidbody* CharacterBody() const = 0;
    virtual NavMeshCharacterAgent* CharacterAgent() const = 0;
    virtual void SetCharacterAgent(NavMeshCharacterAgent* agent) = 0;
    /// World units a second.
    virtual float AgentSpeed() const = 0;
    /// World units.
    virtual float AgentRadius() const = 0;
    /// World units.
    virtual float AgentHeight() const = 0;
    /// A movement starts.
    virtual void Walk() = 0;
    /// The movement has finished.
    virtual void Stay() = 0;
};

} // namespace Quillory::MetaGame
