#pragma once

#include "Items/Pools/TypedFactory.h"
#include "UI/Announcers/UITipAnnouncer.h"

/// The scene's maker and keeper of floating tips.
class UITipAnnouncerFactory : public TypedFactory<UITipAnnouncerFactory, UITipAnnouncer> {};
