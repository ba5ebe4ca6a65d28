// The six members of the body kit as data: names, numbers, keys, variants, the cars that offer
// them and their extra steps. Each is a garage category of its own type.
#pragma once

#include "foundation/ProfileKeys.h"
#include "garage/BodyKitCategory.h"

namespace kestrion {

// Describes six body kit parts as compile-time constants, and the aliases at the end turn each
// constant into a category type of its own through BodyKitPart. A part's behaviour is therefore
// changed by editing its data here, while the shared logic stays in the template. The info numbers
// run from 10 to 15 and become the garage's SportiBuyId when a menu opens, so a number must not be
// reused by another category. Designated initialisers have to keep the field order of
// BodyKitMember, and a field left out takes that struct's default.
inline constexpr BodyKitMember kFrontBumpers{
    .info = {10, "FrontBumpersManager", "ﻮﻠﺟ ﺮﭙﺳ", "FrontBumpMenuAnim"},
    .keys = {keys::FrontBumpers, keys::FrontBumpersIsBuyed},
    .item = "FrontBumpers",
    .check = "FrontBumpersCheck",
    .idField = "FrontBumpersId",
    .priceField = "FrontBumpPrice",
    .lockField = "FrontBumpLock",
    .variants = &CarSportiManager::FrontBumpers,
    .count = 15,
};

// Offered on six listed cars, so another car has to be added to this list before it gets the part.
// The parts that limit their cars also name a buttonField and a coverField; the parts without a
// limit name neither.
inline constexpr BodyKitMember kRearBumpers{
    .info = {11, "RearBumpersManager", "ﺐﻘﻋ ﺮﭙﺳ", "RearBumpMenuAnim"},
    .keys = {keys::RearBumpers, keys::RearBumpersIsBuyed},
    .item = "RearBumpers",
    .check = "RearBumpersCheck",
    .idField = "RearBumpersId",
    .priceField = "RearBumpPrice",
    .lockField = "RearBumpLock",
    .variants = &CarSportiManager::RearBumpers,
    .count = 10,
    .offeredCars = BodyKitMember::Cars({1, 10, 11, 12, 13, 14}),
    .buttonField = "RearBumpBtn",
    .coverField = "RearBumpDisableImg",
    .noticeOnMode3 = true,
};

// The first key builder is for the bought marks and the second for the fitted item, so their order
// matters. The variants entry is a pointer to member: it holds no list itself and has to be read
// through a particular car's CarSportiManager record.
inline constexpr BodyKitMember kSideSkirt{
    .info = {12, "SideSkirtManager", "ﺏﺎﮐﺭ", "SideSkirtMenuAnim"},
    .keys = {keys::SideSkirt, keys::SideSkirtIsBuyed},
    .item = "SideSkirt",
    .check = "SideSkirtCheck",
    .idField = "SideSkirtId",
    .priceField = "SideSkirtPrice",
    .lockField = "SideSkirtLock",
    .variants = &CarSportiManager::SideSkirt,
    .count = 10,
};

// The car set is built by exclusion, with car 10 as the single exception, where the rear bumpers
// list the cars they accept.
inline constexpr BodyKitMember kRoofBox{
    .info = {13, "RoofBoxManager", "ﺪﻨﺑﺭﺎﺑ", "RoofBoxMenuAnim"},
    .keys = {keys::RoofBox, keys::RoofBoxIsBuyed},
    .item = "RoofBox",
    .check = "RoofBoxCheck",
    .idField = "RoofBoxId",
    .priceField = "RoofBoxPrice",
    .lockField = "RoofBoxLock",
    .variants = &CarSportiManager::RoofBox,
    .count = 11,
    .offeredCars = BodyKitMember::AllCarsBut({10}),
    .buttonField = "RoofBoxBtn",
    .coverField = "RoofBoxDisableImg",
    .noticeOnMode3 = true,
};

// Sets no car limit of its own, but asks for an extra step on car 10 through car10. The special
// item uses the same field with a different value, Cabin.
inline constexpr BodyKitMember kLightBar{
    .info = {14, "LightBarManager", "ﻒﻘﺳ ﻍﺍﺮﭼ", "LightBarMenuAnim"},
    .keys = {keys::LightBar, keys::LightBarIsBuyed},
    .item = "LightBar",
    .check = "LightBarCheck",
    .idField = "LightBarId",
    .priceField = "LightBarPrice",
    .lockField = "LightBarLock",
    .variants = &CarSportiManager::LightBar,
    .count = 6,
    .noticeOnMode3 = true,
    .car10 = Car10Part::LightBarRig,
};

// Item 10 is "none"; the entries come from the garage's own list, shared by cars 1, 10 and 13.
inline constexpr BodyKitMember kSpecialItem{
    .info = {15, "SpecialItemManager", "ﻩﮋﯾﻭ ﻢﺘﯾﺁ", "SpecialMenuAnim"},
    .keys = {keys::SpecialItem, keys::SpecialItemIsBuyed},
    .item = "SpecialItem",
    .check = "SpecialItemCheck",
    .idField = "SpecialItemId",
    .priceField = "SpecialItemPrice",
    .lockField = "SpecialItemLock",
    .noneItem = 10,
    .offeredCars = BodyKitMember::Cars({1, 10, 13}),
    .buttonField = "SpecialItemBtn",
    .coverField = "SpecialItemDisableImg",
    .freeFirstItem = false,
    .hideBuyOnOpen = true,
    .noticeOnMode3 = true,
    .car10 = Car10Part::Cabin,
    .carMenus = {{{"PaykanMenu", 1}, {"ZamyadMenu", 10}, {"WranglerMenu", 13}}},
};

using FrontBumpersCategory = BodyKitPart<kFrontBumpers>;
using RearBumpersCategory = BodyKitPart<kRearBumpers>;
using SideSkirtCategory = BodyKitPart<kSideSkirt>;
using RoofBoxCategory = BodyKitPart<kRoofBox>;
using LightBarCategory = BodyKitPart<kLightBar>;
using SpecialItemCategory = BodyKitPart<kSpecialItem>;

} // namespace kestrion
