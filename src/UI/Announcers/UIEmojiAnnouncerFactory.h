#pragma once

#include "Items/Pools/TypedFactory.h"
#include "UI/Announcers/UIEmojiAnnouncer.h"

/// The scene's maker and keeper of emoji faces.
class UIEmojiAnnouncerFactory : public TypedFactory<UIEmojiAnnouncerFactory, UIEmojiAnnouncer> {};
