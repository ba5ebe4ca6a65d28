// The garage's tuning categories: which exist, and their place in the controller's handlers.
#pragma once

#include "garage/GarageCategory.h"

#include <memory>
#include <vector>

namespace kestrion {

std::vector<std::unique_ptr<GarageCategory>> MakeGarageCategories(SportiMenuManager& garage);
// Offers every category's handlers and fields as the controller's own.
void ReflectGarageCategories(engine::TypeBuilder<SportiMenuManager>& t);

} // namespace kestrion
