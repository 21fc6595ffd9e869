/*
 * Registers the tip factory after its two template bases, each naming the one before as parent.
 */
#include "UI/Announcers/UITipAnnouncerFactory.h"

using TipFactoryBase = FactoryBase<UITipAnnouncerFactory>;
using TipTypedFactory = TypedFactory<UITipAnnouncerFactory, UITipAnnouncer>;

REGISTER_COMPONENT(TipFactoryBase, Component);
REGISTER_COMPONENT(TipTypedFactory, TipFactoryBase);
REGISTER_COMPONENT(UITipAnnouncerFactory, TipTypedFactory);
