#pragma once
// How a record type tells JsonUtility its members: once, as a list of name/member pairs, in declaration
// order, from which both writing and reading are derived:
//
//   struct SettingData {
//       bool MusicOn = true;
//       std::string Language = "en";
//       static constexpr auto JsonFields() {
//           return std::make_tuple(JsonField("MusicOn", &SettingData::MusicOn),
//                                  JsonField("Language", &SettingData::Language));
//       }
//   };
//
// A derived record lists its base's members first: std::tuple_cat(Base::JsonFields(), std::make_tuple(...)).
#include <tuple>

namespace plat::engine {

template <class Owner, class Value>
struct JsonFieldDescriptor {
    const char* name;
    Value Owner::*member;
};

template <class Owner, class Value>
constexpr JsonFieldDescriptor<Owner, Value> JsonField(const char* name, Value Owner::*member) {
    return {name, member};
}

// A type is a JSON record when it lists its members.
template <class T>
concept JsonRecord = requires { T::JsonFields(); };

}  // namespace plat::engine
