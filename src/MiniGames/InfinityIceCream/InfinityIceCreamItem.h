#pragma once

#include "Engine/Scene/Component.h"
#include "MiniGames/InfinityIceCream/InfinityIceCreamColors.h"

#include <vector>

/// The endless ice cream good: a ball of two flavours in two or three layers, whose pattern is shown to the player
/// as one of four sample pictures.
class InfinityIceCreamItem : public Component {
public:
    /// Entries of the layer pattern: the end bounds of the layers from 0 to 1, the last being 1, then zeros.
    static constexpr int PatternSize = 15;

    static void Describe(Fields<InfinityIceCreamItem>& fields);

    const InfinityIceCreamColors& Colors() const { return _colors; }
    /// The flavour textures in layer order, and the textures drawn for them in the set.
    Ref<Texture> First() const { return _first; }
    Ref<Texture> Second() const { return _second; }
    Ref<Texture> FirstSet() const { return _firstSet; }
    Ref<Texture> SecondSet() const { return _secondSet; }
    const std::vector<float>& Array() const { return _array; }
    /// Number of layers, 2 or 3.
    int Lenght() const { return _lenght; }
    /// Which of the four sample pictures shows the pattern, 0 to 3.
    int CurrentSample() const { return _currentSample; }
    /// The object shows the set textures.
    bool IsItem() const { return _isItem; }

    /// Takes the flavours in a random order and a random layer pattern.
    void SetState(const InfinityIceCreamColors& colors);
    /// SetState with a random pair of the flavours the player owns; without one the state stays, with a warning.
    void RandomizeState();

private:
    InfinityIceCreamColors _colors;
    Ref<Texture> _first;
    Ref<Texture> _second;
    Ref<Texture> _firstSet;
    Ref<Texture> _secondSet;
    std::vector<float> _array;
    int _lenght = 0;
    int _currentSample = 0;
    bool _isItem = false;
};
