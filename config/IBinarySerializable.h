#pragma once
// A record that reads and writes itself on a binary stream. The stream's generic collection forms create
// records with their parameterless constructor and then call Read on them.

namespace seekpix {

class BinaryStream;

class IBinarySerializable {
public:
    virtual ~IBinarySerializable() = default;
    virtual void Read(BinaryStream& stream) = 0;
    virtual void Write(BinaryStream& stream) const = 0;
};

}  // namespace seekpix
