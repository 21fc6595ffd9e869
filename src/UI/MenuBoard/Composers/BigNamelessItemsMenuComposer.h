#pragma once

#include "UI/MenuBoard/Composers/MenuComposer.h"

/// The base pages with bigger icons sitting lower in the buttons, for goods that read without a name under them.
class BigNamelessItemsMenuComposer : public MenuComposer {
public:
    using MenuComposer::MenuComposer;

    UIMapping CustomItemIconMapping() override;

private:
    UIMapping _customItemIconMapping{2.0f, {0, -1}};
};
