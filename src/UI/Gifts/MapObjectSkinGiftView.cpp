/*
 * Registers a gift view kind that adds nothing to Ui3dGiftView.
 */
#include "UI/Gifts/MapObjectSkinGiftView.h"

REGISTER_COMPONENT(MapObjectSkinGiftView, Ui3dGiftView);
