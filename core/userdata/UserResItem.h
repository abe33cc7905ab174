#pragma once
// One resource entry of a saved record: which resource, and how much of it.
namespace seekpix {

struct UserResItem {
    int ResID = 0;   // a UserResourceType id
    int ResNum = 0;  // the amount

    template <class Self, class Visitor>
    static void Members(Self& self, Visitor& visit) {
        visit("ResID", self.ResID);
        visit("ResNum", self.ResNum);
    }

    bool operator==(const UserResItem&) const = default;
};

}  // namespace seekpix
