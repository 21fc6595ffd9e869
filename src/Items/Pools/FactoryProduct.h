#pragma once

#include "Items/Pools/BaseFactoryProduct.h"

/// A product of a single-template factory.
class FactoryProduct : public BaseFactoryProduct<FactoryProduct> {};
