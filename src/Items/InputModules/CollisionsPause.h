#pragma once

class Component;
class Item;

/// Turns the good's collisions off, and back on after seconds of game time timed on timer's routines.
void PauseCollisions(Item& item, Component& timer, float seconds);
