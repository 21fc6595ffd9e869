/*
 * Returns this class's own icon mapping in place of the base's.
 */
#include "UI/MenuBoard/Composers/BigNamelessItemsMenuComposer.h"

UIMapping BigNamelessItemsMenuComposer::CustomItemIconMapping() {
    return _customItemIconMapping;
}
