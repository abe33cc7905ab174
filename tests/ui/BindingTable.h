#pragma once
// Every component class of the bound packages, with a builder that makes it through its CreateInstance and
// reports which of its fields the construct hook bound.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace uitest {

struct BuiltBinding {
    bool created = false;
    bool urlMatchesItem = false;
    std::string url;
    std::vector<std::pair<std::string, bool>> fields;  // field name, bound
};

struct BindingCase {
    std::string className;
    std::string package;
    int fieldCount;
    std::function<BuiltBinding()> build;
};

const std::vector<BindingCase>& BindingCases();

}  // namespace uitest
