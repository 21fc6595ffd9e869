#pragma once

#include "UI/Gifts/Ui3dGiftView.h"

/// The turning 3D picture of a map object's skin; the map objects' 3D icons are templates of this kind.
class MapObjectSkinGiftView : public Ui3dGiftView {};
