/*
 * Gives readable names to runtime types and measures how far a class is from one of its bases,
 * using the type information of the Itanium C++ ABI.
 */
#include "engine/core/type.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include <cxxabi.h>

namespace Engine {
namespace {

/// The Itanium C++ ABI records the direct bases of every class in its type information.
std::vector<const std::type_info*> DirectBases(const std::type_info& info) {
    std::vector<const std::type_info*> bases;
    // A class without bases matches neither cast and gives an empty list. Access flags are not
    // read, so private bases count too.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&info)) {
        bases.push_back(single->__base_type);
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&info)) {
        const abi::__base_class_type_info* list = several->__base_info;
        for (unsigned i = 0; i < several->__base_count; ++i) {
            bases.push_back(list[i].__base_type);
        }
    }
    return bases;
}

}  // namespace

std::string Type::FullName() const {
    // The demangled name is allocated with malloc, hence std::free. On failure the pointer is null
    // and the mangled name is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(_info->name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : _info->name();
}

std::string Type::Name() const {
    const std::string full = FullName();
    int depth = 0;
    // Reads backward and skips colons inside template arguments: "A::Box<B::Item>" gives
    // "Box<B::Item>".
    for (std::size_t end = full.size(); end > 0; --end) {
        const char character = full[end - 1];
        depth += (character == '>') - (character == '<');
        if (character == ':' && depth == 0) {
            return full.substr(end);
        }
    }
    return full;
}

std::optional<int> Type::StepsTo(Type base) const {
    if (*this == base) {
        return 0;
    }
    std::optional<int> fewest;
    // Tries every path upward and keeps the shortest: a base reached in 3 steps and in 2 gives 2.
    // An unrelated type gives no value.
    for (const std::type_info* direct : DirectBases(*_info)) {
        const std::optional<int> steps = Type(*direct).StepsTo(base);
        if (steps && (!fewest || *steps + 1 < *fewest)) {
            fewest = *steps + 1;
        }
    }
    return fewest;
}

}  // namespace Engine
