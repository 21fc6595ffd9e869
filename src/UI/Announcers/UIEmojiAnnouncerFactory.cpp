/*
 * Registers the emoji factory's inheritance chain, base first; the aliases keep the template's
 * comma out of the macro's arguments.
 */
#include "UI/Announcers/UIEmojiAnnouncerFactory.h"

using EmojiFactoryBase = FactoryBase<UIEmojiAnnouncerFactory>;
using EmojiTypedFactory = TypedFactory<UIEmojiAnnouncerFactory, UIEmojiAnnouncer>;

REGISTER_COMPONENT(EmojiFactoryBase, Component);
REGISTER_COMPONENT(EmojiTypedFactory, EmojiFactoryBase);
REGISTER_COMPONENT(UIEmojiAnnouncerFactory, EmojiTypedFactory);
