#pragma once
// The rules a package description must keep beyond the shape of its compiled form, checked after either
// reader (JSON or binary) has read one: item ids and names, components of the toolkit's three kinds,
// controllers with pages, references inside a component (gear controllers and pages, related buttons, list
// page controllers, transition targets), child sources inside the package of the right type, and no
// component containing itself. A broken rule raises FormatException with a message naming the place.
#include <string>

#include "platform/toolkit/PackageDescription.h"

namespace plat::toolkit {

class PackageChecks {
public:
    static void Check(const PackageDescription& description);

    // The one form of every description reader's error.
    [[noreturn]] static void Fail(const std::string& where, const std::string& what);
};

}  // namespace plat::toolkit
