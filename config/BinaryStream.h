#pragma once
// The little-endian binary reader and writer of config data, with the general serializer forms built on it.
//
// Every config table load builds one over a copy of its payload and reads the row count and the columns with
// ReadInt32, ReadSingle, ReadBoolean and ReadString. The other forms (text forms, arrays, lists, sets, maps,
// sorted maps, records) are part of the stream's interface; their layouts deliberately differ from each
// other (count widths, text forms, whether a given collection is emptied first), so each form keeps its own
// rule below instead of sharing one.
//
// Texts are UTF-8 std::string. A null text, where a writer distinguishes one, is std::nullopt. Arrays are
// std::vector, lists std::list, hash sets std::unordered_set, hash maps std::unordered_map and sorted maps
// std::map; characters are UTF-16 code units (char16_t).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "config/BinaryReader.h"
#include "config/Decimal.h"
#include "config/IBinarySerializable.h"
#include "platform/engine/Exceptions.h"

namespace seekpix {

enum class SeekOrigin { Begin, Current, End };

namespace binary_detail {

template <class T, class... Ts>
inline constexpr bool OneOf = (std::is_same_v<T, Ts> || ...);

template <class T>
inline constexpr bool IsRecord = std::is_base_of_v<IBinarySerializable, T> && std::is_default_constructible_v<T>;

template <class T>
inline constexpr bool IsNumber = OneOf<T, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                                       std::uint32_t, std::int64_t, std::uint64_t, float, double>;

template <class T>
inline constexpr bool IsScalar = IsNumber<T> || OneOf<T, bool, char16_t, Decimal>;

template <class>
inline constexpr bool DependentFalse = false;

template <class T>
struct VectorOf : std::false_type {};
template <class T>
struct VectorOf<std::vector<T>> : std::true_type { using Element = T; };
template <class T>
struct ListOf : std::false_type {};
template <class T>
struct ListOf<std::list<T>> : std::true_type { using Element = T; };
template <class T>
struct HashMapOf : std::false_type {};
template <class K, class V>
struct HashMapOf<std::unordered_map<K, V>> : std::true_type { using Key = K; using Value = V; };
template <class T>
struct SortedMapOf : std::false_type {};
template <class K, class V>
struct SortedMapOf<std::map<K, V>> : std::true_type { using Key = K; using Value = V; };

// How a text inside a collection is encoded; each form fixes its own.
enum class TextForm { Counted, Prefixed, ShortUtf16 };

}  // namespace binary_detail

class BinaryStream {
public:
    // The text that a zero-length counted text reads as. It is the empty text, so a field the data leaves
    // empty and a field the data never filled read alike; the list splitters skip pieces equal to it.
    static constexpr std::string_view DefaultFieldText = "";

    // An empty memory stream, at position 0.
    BinaryStream();
    // A memory stream holding a copy of bytes, at position 0. The config table loads use this one.
    explicit BinaryStream(const std::vector<std::uint8_t>& bytes);
    BinaryStream(const std::uint8_t* bytes, std::size_t count);
    // A memory stream holding a copy of count bytes of bytes starting at offset, at position 0.
    BinaryStream(const std::vector<std::uint8_t>& bytes, std::int32_t offset, std::int32_t count);
    // Reads and writes directly on an open file stream (no memory copy; the buffer operations refuse).
    explicit BinaryStream(std::iostream& fileStream);
    // Reads through the given reader; no writer, no memory.
    explicit BinaryStream(std::shared_ptr<BinaryReader> reader);

    virtual ~BinaryStream() = default;
    BinaryStream(const BinaryStream&) = delete;
    BinaryStream& operator=(const BinaryStream&) = delete;
    BinaryStream(BinaryStream&&) = default;
    BinaryStream& operator=(BinaryStream&&) = default;

    // ---- buffer operations (memory streams only) ----
    // The internal array itself; it may be longer than Length, and bytes past Length mean nothing.
    virtual std::vector<std::uint8_t>& GetBuffer();
    virtual std::int32_t Length();
    virtual std::vector<std::uint8_t> ToArray();
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);
    std::int64_t Position() const { return static_cast<std::int64_t>(pos_); }

    // ---- scalar reads ----
    bool ReadBoolean() { return ReadScalar<std::uint8_t>() != 0; }
    std::uint8_t ReadByte() { return ReadScalar<std::uint8_t>(); }
    std::int8_t ReadSByte() { return ReadScalar<std::int8_t>(); }
    std::int16_t ReadInt16() { return ReadScalar<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return ReadScalar<std::uint16_t>(); }
    std::int32_t ReadInt32() { return ReadScalar<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return ReadScalar<std::uint32_t>(); }
    std::int64_t ReadInt64() { return ReadScalar<std::int64_t>(); }
    std::uint64_t ReadUInt64() { return ReadScalar<std::uint64_t>(); }
    float ReadSingle() { return ReadScalar<float>(); }
    double ReadDouble() { return ReadScalar<double>(); }
    Decimal ReadDecimal();
    char16_t ReadChar();
    // Counted UTF-8 text: Int32 byte count, then the bytes; a count of 0 reads as DefaultFieldText.
    std::string ReadString();
    // The same text without a copy where it can be had: on a memory stream whose bytes are valid UTF-8 the
    // view points into the stream's buffer (valid until the stream is written or destroyed); otherwise the
    // decoded text is put into `scratch` and the view points there. The list columns of every table load
    // split their text straight from it.
    // With `decoded` false, the bytes of a memory stream are viewed as they stand, unchecked: for texts that
    // are read as ASCII numbers, where a broken sequence fails the number whether decoded or not.
    std::string_view ReadStringView(std::string& scratch, bool decoded = true);

    std::vector<std::uint8_t> ReadBytes(std::int32_t count);
    // Up to count UTF-16 code units decoded from UTF-8; fewer when the data ends first.
    std::vector<char16_t> ReadChars(std::int32_t count);
    std::vector<std::uint8_t> ReadShortByteArray();
    std::vector<char16_t> ReadCharArray();

    // ---- scalar writers ----
    void Write(bool value);
    void Write(std::uint8_t value) { WriteScalar(value); }
    void Write(std::int8_t value) { WriteScalar(value); }
    void Write(char16_t value);
    void Write(std::int16_t value) { WriteScalar(value); }
    void Write(std::uint16_t value) { WriteScalar(value); }
    void Write(std::int32_t value) { WriteScalar(value); }
    void Write(std::uint32_t value) { WriteScalar(value); }
    void Write(std::int64_t value) { WriteScalar(value); }
    void Write(std::uint64_t value) { WriteScalar(value); }
    void Write(float value) { WriteScalar(value); }
    void Write(double value) { WriteScalar(value); }
    void Write(const Decimal& value);
    // Texts have no Write overload; a literal must not silently pick the bool one.
    void Write(const char*) = delete;
    void Write(std::string_view) = delete;

    // ---- text writers ----
    // Short-counted: UInt16 byte count, then UTF-16LE / ASCII / UTF-8 bytes; a null text writes count 0.
    // More than 65,535 bytes is refused with an overflow error before anything is written.
    void WriteString(std::optional<std::string_view> text);
    void WriteAsciiString(std::optional<std::string_view> text);
    void WriteUtf8String(std::optional<std::string_view> text);
    // Exactly width bytes: the UTF-16LE / ASCII bytes cut at width or padded with zero bytes.
    void WriteFixedString(std::optional<std::string_view> text, std::int32_t width);
    void WriteFixedAsciiString(std::optional<std::string_view> text, std::int32_t width);

    void WriteBytesPadded(const std::vector<std::uint8_t>& bytes, std::int32_t count);
    // UInt16 character count, then the characters UTF-8 encoded; more than 65,535 characters is refused.
    void WriteCharArray(const std::vector<char16_t>& chars);
    void WriteChars(const std::vector<char16_t>& chars, std::int32_t count);

    // ---- arrays ----
    template <class T>
    std::vector<T> ReadArray();
    template <class T>
    std::vector<T> ReadArray(std::int32_t count);
    template <class T>
    void WriteArray(const std::vector<T>& values);
    template <class T>
    void WriteArray(const std::vector<T>& values, std::int32_t count);

    // ---- lists ----
    template <class T>
    std::list<T> ReadList();
    template <class T>
    void ReadList(std::list<T>& list);
    void AppendList(std::list<std::int32_t>& list);
    template <class T>
    void WriteList(const std::list<T>& list);

    // ---- hash sets ----
    template <class T>
    std::unordered_set<T> ReadSet();
    void ReadSet(std::unordered_set<std::uint64_t>& set);
    template <class T>
    void WriteSet(const std::unordered_set<T>& set);

    // ---- hash maps and sorted maps ----
    template <class K, class V>
    std::unordered_map<K, V> ReadMap();
    template <class K, class V>
    void ReadMap(std::unordered_map<K, V>& map);
    template <class K, class V>
    void WriteMap(const std::unordered_map<K, V>& map);
    template <class K, class V>
    std::map<K, V> ReadSortedMap();
    template <class K, class V>
    void ReadSortedMap(std::map<K, V>& map);
    template <class K, class V>
    void WriteMap(const std::map<K, V>& map);

    // ---- single records ----
    template <class T>
    T ReadRecord();
    void WriteRecord(const IBinarySerializable& record) { record.Write(*this); }

    // ---- by-reference reads: store what the matching value-returning form reads ----
    template <class T>
    void Read(T& value);
    template <class T>
    void Read(std::vector<T>& values, std::int32_t count);

private:
    enum class Kind { Memory, File, Reader };

    // Reads exactly count bytes. At the end of the data the failing read consumes what was left.
    void ReadExact(void* dst, std::size_t count) {
        if (kind_ == Kind::Memory && pos_ <= length_ && length_ - pos_ >= count) {
            std::memcpy(dst, memory_.data() + pos_, count);
            pos_ += count;
            return;
        }
        ReadExactSlow(dst, count);
    }
    void ReadExactSlow(void* dst, std::size_t count);
    bool TryReadByte(std::uint8_t& out);
    // The next byte without taking it; false at the end of the data.
    bool PeekByte(std::uint8_t& out);
    // One code point, taking only the bytes that belong to it. None when no byte is left; the data ending
    // inside a sequence gives U+FFFD, or the end-of-data error when endIsError.
    std::optional<char32_t> ReadCodePoint(bool endIsError);
    // Bytes left to read, when the stream can tell.
    std::optional<std::size_t> Remaining();
    void WriteRaw(const void* src, std::size_t count);
    void RequireMemory(const char* operation) const;
    void RequireWriter() const;

    template <class T>
    T ReadScalar() {
        T value{};
        if constexpr (sizeof(T) == 1) {
            std::uint8_t byte = 0;
            ReadExact(&byte, 1);
            std::memcpy(&value, &byte, 1);
        } else {
            unsigned char raw[sizeof(T)] = {};
            ReadExact(raw, sizeof(T));
            if constexpr (std::endian::native == std::endian::big) ReverseBytes(raw, sizeof(T));
            std::memcpy(&value, raw, sizeof(T));
        }
        return value;
    }
    template <class T>
    void WriteScalar(T value) {
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        if constexpr (std::endian::native == std::endian::big) ReverseBytes(raw, sizeof(T));
        WriteRaw(raw, sizeof(T));
    }
    static void ReverseBytes(unsigned char* raw, std::size_t count);

    std::string ReadPrefixedString();
    void WritePrefixedString(std::optional<std::string_view> text);
    std::int32_t Read7BitEncodedLength();
    void WriteShortCounted(std::string_view bytes);

    // A 4-byte collection count that a reader treats as signed; the caller decides what a negative means.
    std::int32_t ReadCount32() { return ReadInt32(); }
    void WriteCount32(std::size_t count);
    void WriteCount16(std::size_t count);
    // Fails with the end-of-data error when count elements of at least minSize bytes cannot fit in what is
    // left, so a corrupt count never reaches an allocation.
    void CheckCountFits(std::int64_t count, std::size_t minSize);
    // How many elements to reserve for a count that has not been checked against the data.
    std::size_t SafeReserve(std::int32_t count, std::size_t minSize);

    template <class T, binary_detail::TextForm Form = binary_detail::TextForm::Counted>
    T ReadElement();
    template <class T, binary_detail::TextForm Form = binary_detail::TextForm::Counted>
    void WriteElement(const T& value);
    template <class T>
    static constexpr std::size_t MinElementSize();

    template <class K, class V>
    static constexpr binary_detail::TextForm ReadMapKeyForm();
    template <class K, class V>
    static constexpr binary_detail::TextForm ReadMapValueForm();
    template <class K, class V>
    static constexpr binary_detail::TextForm WriteMapForm();
    template <class Map, binary_detail::TextForm KeyForm, binary_detail::TextForm ValueForm>
    void ReadMapEntries(Map& map, bool lastWins);
    template <class Map>
    void ReadMapInto(Map& map);
    template <class T>
    std::vector<T> ReadArrayElements(std::int32_t count);
    template <class Map, binary_detail::TextForm KeyForm, binary_detail::TextForm ValueForm>
    void WriteMapEntries(const Map& map);

    Kind kind_ = Kind::Memory;
    std::vector<std::uint8_t> memory_;  // memory streams: the buffer; its size is the capacity
    std::size_t length_ = 0;            // memory streams: bytes in the stream
    std::size_t pos_ = 0;               // memory streams: the shared read/write position
    std::iostream* file_ = nullptr;
    std::shared_ptr<BinaryReader> reader_;
};

// ============================================================================================================
// Template members.

template <class T>
constexpr std::size_t BinaryStream::MinElementSize() {
    if constexpr (std::is_same_v<T, std::string>) {
        return 1;  // the smallest text form, the prefixed one, takes one byte
    } else if constexpr (binary_detail::IsRecord<T>) {
        return 0;  // a record may read nothing
    } else if constexpr (std::is_same_v<T, char16_t>) {
        return 1;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return 4;
    } else {
        return sizeof(T);
    }
}

template <class T, binary_detail::TextForm Form>
T BinaryStream::ReadElement() {
    using namespace binary_detail;
    if constexpr (IsRecord<T>) {
        T record{};
        record.Read(*this);
        return record;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if constexpr (Form == TextForm::Prefixed) return ReadPrefixedString();
        else return ReadString();
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        // The text-array values of the counted-text map: UInt32 count, then counted texts.
        return ReadArray<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        return ReadBoolean();
    } else if constexpr (std::is_same_v<T, char16_t>) {
        return ReadChar();
    } else if constexpr (std::is_same_v<T, Decimal>) {
        return ReadDecimal();
    } else {
        static_assert(IsNumber<T>, "no element encoding for this type");
        return ReadScalar<T>();
    }
}

template <class T, binary_detail::TextForm Form>
void BinaryStream::WriteElement(const T& value) {
    using namespace binary_detail;
    if constexpr (IsRecord<T>) {
        value.Write(*this);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if constexpr (Form == TextForm::Prefixed) WritePrefixedString(value);
        else WriteString(value);
    } else {
        static_assert(IsScalar<T>, "no element encoding for this type");
        Write(value);
    }
}

// ---- arrays ----

template <class T>
std::vector<T> BinaryStream::ReadArray() {
    using namespace binary_detail;
    static_assert(OneOf<T, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                        std::int64_t, std::uint64_t, float, std::string> ||
                      IsRecord<T>,
                  "ReadArray<T>() has no form for this element type");
    const std::int32_t count = ReadCount32();
    return ReadArrayElements<T>(count);
}

template <class T>
std::vector<T> BinaryStream::ReadArray(std::int32_t count) {
    using namespace binary_detail;
    static_assert(OneOf<T, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                        std::int64_t, std::uint64_t, std::string> ||
                      IsRecord<T>,
                  "ReadArray<T>(count) has no form for this element type");
    return ReadArrayElements<T>(count);
}

// Both array forms after their count: the count is checked against the bytes left before anything is
// reserved.
template <class T>
std::vector<T> BinaryStream::ReadArrayElements(std::int32_t count) {
    using namespace binary_detail;
    if (count < 0) throw plat::engine::OverflowException("array count out of range: " + std::to_string(count));
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        return ReadBytes(count);
    } else {
        CheckCountFits(count, MinElementSize<T>());
        std::vector<T> values;
        values.reserve(SafeReserve(count, MinElementSize<T>()));
        for (std::int32_t i = 0; i < count; ++i) values.push_back(ReadElement<T>());
        return values;
    }
}

template <class T>
void BinaryStream::WriteArray(const std::vector<T>& values) {
    using namespace binary_detail;
    RequireWriter();
    if constexpr (std::is_same_v<T, float>) {
        // The Single form alone carries a 16-bit count.
        WriteCount16(values.size());
        for (float v : values) Write(v);
    } else {
        static_assert(OneOf<T, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                            std::int64_t, std::uint64_t, std::string> ||
                          IsRecord<T>,
                      "WriteArray(values) has no form for this element type");
        WriteCount32(values.size());
        for (const T& v : values) WriteElement<T, TextForm::ShortUtf16>(v);
    }
}

template <class T>
void BinaryStream::WriteArray(const std::vector<T>& values, std::int32_t count) {
    using namespace binary_detail;
    RequireWriter();
    if (count < 0) throw plat::engine::ArgumentOutOfRangeException("negative element count");
    if constexpr (IsRecord<T>) {
        const std::size_t n = static_cast<std::size_t>(count);
        const std::size_t written = n < values.size() ? n : values.size();
        for (std::size_t i = 0; i < written; ++i) values[i].Write(*this);
        if (n > values.size())
            throw plat::engine::ArgumentOutOfRangeException("record index " + std::to_string(values.size()) +
                                                            " is past the array's end");
    } else {
        static_assert(OneOf<T, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                            std::int64_t, std::uint64_t>,
                      "WriteArray(values, count) has no form for this element type");
        const std::size_t n = static_cast<std::size_t>(count);
        for (std::size_t i = 0; i < n; ++i) Write(i < values.size() ? values[i] : T{});
    }
}

// ---- lists ----

template <class T>
std::list<T> BinaryStream::ReadList() {
    using namespace binary_detail;
    static_assert(OneOf<T, std::uint8_t, std::int8_t, std::uint16_t, std::int32_t, std::uint32_t, std::uint64_t,
                        float, std::string> ||
                      IsRecord<T>,
                  "ReadList<T>() has no form for this element type");
    std::list<T> list;
    const std::int32_t count = ReadCount32();
    for (std::int32_t i = 0; i < count; ++i) list.push_back(ReadElement<T>());
    return list;
}

template <class T>
void BinaryStream::ReadList(std::list<T>& list) {
    using namespace binary_detail;
    static_assert(OneOf<T, std::uint8_t, std::int32_t, std::uint32_t, std::uint64_t, float, std::string> ||
                      IsRecord<T>,
                  "ReadList(list) has no form for this element type");
    list.clear();
    const std::int32_t count = ReadCount32();
    for (std::int32_t i = 0; i < count; ++i) list.push_back(ReadElement<T>());
}

template <class T>
void BinaryStream::WriteList(const std::list<T>& list) {
    using namespace binary_detail;
    static_assert(OneOf<T, std::uint8_t, std::int8_t, std::uint16_t, std::int32_t, std::uint32_t, std::uint64_t,
                        float, std::string> ||
                      IsRecord<T>,
                  "WriteList has no form for this element type");
    RequireWriter();
    WriteCount32(list.size());
    for (const T& v : list) WriteElement<T, TextForm::ShortUtf16>(v);
}

// ---- hash sets ----

template <class T>
std::unordered_set<T> BinaryStream::ReadSet() {
    using namespace binary_detail;
    static_assert(OneOf<T, std::uint8_t, std::int8_t, std::uint16_t, std::int32_t, std::uint32_t, std::uint64_t,
                        float, std::string>,
                  "ReadSet<T>() has no form for this element type");
    std::unordered_set<T> set;
    const std::int32_t count = ReadCount32();
    set.reserve(SafeReserve(count, MinElementSize<T>()));
    for (std::int32_t i = 0; i < count; ++i) set.insert(ReadElement<T>());
    return set;
}

template <class T>
void BinaryStream::WriteSet(const std::unordered_set<T>& set) {
    static_assert(binary_detail::OneOf<T, std::uint8_t, std::uint32_t, std::uint64_t>,
                  "WriteSet has no form for this element type");
    RequireWriter();
    WriteCount32(set.size());
    for (const T& v : set) Write(v);
}

// ---- maps ----

template <class K, class V>
constexpr binary_detail::TextForm BinaryStream::ReadMapKeyForm() {
    using namespace binary_detail;
    // The text-keyed maps read counted keys, except the text-to-Int32 map, whose keys are prefixed.
    if constexpr (std::is_same_v<K, std::string> && std::is_same_v<V, std::int32_t>) return TextForm::Prefixed;
    else return TextForm::Counted;
}

template <class K, class V>
constexpr binary_detail::TextForm BinaryStream::ReadMapValueForm() {
    using namespace binary_detail;
    // Text values behind Byte and UInt32 keys are prefixed; behind SByte and text keys they are counted.
    if constexpr (OneOf<K, std::uint8_t, std::uint32_t>) return TextForm::Prefixed;
    else return TextForm::Counted;
}

template <class K, class V>
constexpr binary_detail::TextForm BinaryStream::WriteMapForm() {
    using namespace binary_detail;
    // Written text values behind Byte and SByte keys are prefixed; behind Int32, UInt32 and text keys (and
    // the text keys themselves) short-counted UTF-16LE. Text keys of record maps are prefixed.
    if constexpr (IsRecord<V>) return TextForm::Prefixed;
    else if constexpr (OneOf<K, std::uint8_t, std::int8_t>) return TextForm::Prefixed;
    else return TextForm::ShortUtf16;
}

template <class Map, binary_detail::TextForm KeyForm, binary_detail::TextForm ValueForm>
void BinaryStream::ReadMapEntries(Map& map, bool lastWins) {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    const std::int32_t count = ReadCount32();
    for (std::int32_t i = 0; i < count; ++i) {
        K key = ReadElement<K, KeyForm>();
        V value = ReadElement<V, ValueForm>();
        if (lastWins) {
            map.insert_or_assign(std::move(key), std::move(value));
        } else if (!map.emplace(std::move(key), std::move(value)).second) {
            throw plat::engine::DuplicateKeyException("an entry with the same key is already in the map");
        }
    }
}

template <class Map, binary_detail::TextForm KeyForm, binary_detail::TextForm ValueForm>
void BinaryStream::WriteMapEntries(const Map& map) {
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    RequireWriter();
    WriteCount32(map.size());
    for (const auto& [key, value] : map) {
        WriteElement<K, KeyForm>(key);
        WriteElement<V, ValueForm>(value);
    }
}

template <class K, class V>
std::unordered_map<K, V> BinaryStream::ReadMap() {
    using namespace binary_detail;
    using S = std::string;
    std::unordered_map<K, V> map;
    if constexpr (IsRecord<V>) {
        static_assert(OneOf<K, std::uint8_t, std::int8_t, std::int32_t, std::uint32_t, std::uint64_t> || IsRecord<K>,
                      "ReadMap<K,record>() has no form for this key type");
        ReadMapEntries<decltype(map), TextForm::Counted, TextForm::Counted>(map, false);
    } else {
        constexpr bool known =
            (std::is_same_v<K, std::uint8_t> &&
             OneOf<V, bool, std::uint8_t, std::int64_t, std::uint16_t, std::uint32_t, std::uint64_t, S>) ||
            (std::is_same_v<K, std::int8_t> && OneOf<V, std::int32_t, std::int8_t, std::uint32_t, std::uint64_t, S>) ||
            (std::is_same_v<K, std::uint16_t> && OneOf<V, std::uint8_t, std::int8_t, std::int32_t, std::uint32_t, float>) ||
            (std::is_same_v<K, std::int32_t> && OneOf<V, std::int32_t, std::uint32_t>) ||
            (std::is_same_v<K, std::uint32_t> && OneOf<V, bool, std::uint8_t, std::int8_t, std::uint16_t, std::int32_t,
                                                       std::uint32_t, std::int64_t, std::uint64_t, S>) ||
            (std::is_same_v<K, std::uint64_t> && OneOf<V, std::uint8_t, std::int8_t, std::int32_t, std::uint32_t>) ||
            (std::is_same_v<K, S> && OneOf<V, std::uint8_t, std::uint32_t, S, std::vector<S>, std::int32_t>);
        static_assert(known, "ReadMap<K,V>() has no form for this key and value type");
        // Every new map lets the last entry of a key win, except the text-to-text-array map.
        constexpr bool lastWins = !std::is_same_v<V, std::vector<S>>;
        ReadMapEntries<decltype(map), ReadMapKeyForm<K, V>(), ReadMapValueForm<K, V>()>(map, lastWins);
    }
    return map;
}

template <class K, class V>
void BinaryStream::ReadMap(std::unordered_map<K, V>& map) {
    ReadMapInto(map);
}

template <class K, class V>
void BinaryStream::WriteMap(const std::unordered_map<K, V>& map) {
    using namespace binary_detail;
    using S = std::string;
    if constexpr (IsRecord<V>) {
        static_assert(OneOf<K, std::uint8_t, std::int8_t, std::int32_t, std::uint32_t, std::uint64_t, S> || IsRecord<K>,
                      "WriteMap of records has no form for this key type");
    } else {
        constexpr bool known =
            (std::is_same_v<K, std::uint8_t> && OneOf<V, std::uint32_t, S>) ||
            (std::is_same_v<K, std::int8_t> && OneOf<V, std::uint32_t, std::uint64_t, S>) ||
            (std::is_same_v<K, std::uint16_t> && OneOf<V, std::int8_t, std::int32_t, std::uint32_t>) ||
            (std::is_same_v<K, std::int32_t> && OneOf<V, std::int32_t, std::uint32_t, S>) ||
            (std::is_same_v<K, std::uint32_t> &&
             OneOf<V, std::int8_t, std::uint16_t, std::int32_t, std::uint32_t, std::uint64_t, S>) ||
            (std::is_same_v<K, std::uint64_t> && OneOf<V, std::int8_t, std::int32_t, std::uint32_t>) ||
            (std::is_same_v<K, S> && std::is_same_v<V, S>);
        static_assert(known, "WriteMap has no form for this key and value type");
    }
    WriteMapEntries<std::unordered_map<K, V>, WriteMapForm<K, V>(), WriteMapForm<K, V>()>(map);
}

template <class K, class V>
std::map<K, V> BinaryStream::ReadSortedMap() {
    using namespace binary_detail;
    using S = std::string;
    std::map<K, V> map;
    if constexpr (IsRecord<V>) {
        static_assert(OneOf<K, std::uint8_t, std::int8_t, std::int32_t, std::uint32_t, std::uint64_t> || IsRecord<K>,
                      "ReadSortedMap<K,record>() has no form for this key type");
    } else {
        constexpr bool known =
            (std::is_same_v<K, std::uint32_t> && OneOf<V, std::int8_t, std::uint16_t, std::uint32_t>) ||
            (std::is_same_v<K, std::uint64_t> && OneOf<V, std::int8_t, std::int32_t>) ||
            (std::is_same_v<K, std::int8_t> && OneOf<V, std::uint32_t, std::uint64_t>) ||
            (std::is_same_v<K, std::uint16_t> && std::is_same_v<V, std::int8_t>) ||
            (std::is_same_v<K, std::int32_t> && std::is_same_v<V, std::int32_t>) ||
            (std::is_same_v<K, S> && std::is_same_v<V, S>);
        static_assert(known, "ReadSortedMap<K,V>() has no form for this key and value type");
    }
    ReadMapEntries<std::map<K, V>, TextForm::Counted, TextForm::Counted>(map, false);
    return map;
}

template <class K, class V>
void BinaryStream::ReadSortedMap(std::map<K, V>& map) {
    ReadMapInto(map);
}

// The by-reference forms of both map kinds: records with prefixed keys, the text-to-text map added to what
// the map holds (a key present from before is a duplicate too), and the two integer maps read afresh.
template <class Map>
void BinaryStream::ReadMapInto(Map& map) {
    using namespace binary_detail;
    using K = typename Map::key_type;
    using V = typename Map::mapped_type;
    if constexpr (IsRecord<V>) {
        static_assert(OneOf<K, std::uint8_t, std::int8_t, std::int32_t, std::uint32_t, std::uint64_t, std::string> ||
                          IsRecord<K>,
                      "reading a map of records into a map has no form for this key type");
        map.clear();
        ReadMapEntries<Map, TextForm::Prefixed, TextForm::Counted>(map, false);
    } else if constexpr (std::is_same_v<K, std::string> && std::is_same_v<V, std::string>) {
        ReadMapEntries<Map, TextForm::Counted, TextForm::Counted>(map, false);
    } else {
        static_assert((std::is_same_v<K, std::int32_t> && std::is_same_v<V, std::int32_t>) ||
                          (std::is_same_v<K, std::uint32_t> && std::is_same_v<V, std::uint32_t>),
                      "reading into a map has no form for this key and value type");
        map.clear();
        ReadMapEntries<Map, TextForm::Counted, TextForm::Counted>(map, false);
    }
}

template <class K, class V>
void BinaryStream::WriteMap(const std::map<K, V>& map) {
    using namespace binary_detail;
    // Sorted maps are written only with record values.
    static_assert(IsRecord<V> &&
                      OneOf<K, std::uint8_t, std::int8_t, std::int32_t, std::uint32_t, std::uint64_t, std::string>,
                  "WriteMap(sorted map) has no form for this key and value type");
    WriteMapEntries<std::map<K, V>, TextForm::Prefixed, TextForm::Prefixed>(map);
}

// ---- records and by-reference reads ----

template <class T>
T BinaryStream::ReadRecord() {
    static_assert(binary_detail::IsRecord<T>, "ReadRecord needs an IBinarySerializable with a default constructor");
    return ReadElement<T>();
}

template <class T>
void BinaryStream::Read(T& value) {
    using namespace binary_detail;
    using S = std::string;
    if constexpr (IsScalar<T> || std::is_same_v<T, S>) {
        value = ReadElement<T>();
    } else if constexpr (std::is_base_of_v<IBinarySerializable, T>) {
        // A single record is filled in place; no new record is made.
        value.Read(*this);
    } else if constexpr (VectorOf<T>::value) {
        using E = typename VectorOf<T>::Element;
        if constexpr (std::is_same_v<E, char16_t>) {
            value = ReadCharArray();
        } else {
            static_assert(OneOf<E, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                                std::uint32_t, std::int64_t, std::uint64_t> ||
                              IsRecord<E>,
                          "Read(array) has no form for this element type");
            value = ReadArray<E>();
        }
    } else if constexpr (ListOf<T>::value) {
        using E = typename ListOf<T>::Element;
        static_assert(OneOf<E, std::uint8_t, std::int32_t, std::uint32_t, std::uint64_t, float, S> || IsRecord<E>,
                      "Read(list) has no form for this element type");
        value = ReadList<E>();
    } else if constexpr (HashMapOf<T>::value || SortedMapOf<T>::value) {
        using K = typename std::conditional_t<HashMapOf<T>::value, HashMapOf<T>, SortedMapOf<T>>::Key;
        using V = typename std::conditional_t<HashMapOf<T>::value, HashMapOf<T>, SortedMapOf<T>>::Value;
        if constexpr (IsRecord<V>) {
            static_assert(OneOf<K, std::uint8_t, std::int32_t, std::uint32_t> || IsRecord<K>,
                          "Read(map of records) has no form for this key type");
        } else {
            static_assert((std::is_same_v<K, std::int32_t> && std::is_same_v<V, std::int32_t>) ||
                              (std::is_same_v<K, std::uint32_t> && OneOf<V, std::uint32_t, std::uint16_t>) ||
                              (std::is_same_v<K, S> && std::is_same_v<V, S>),
                          "Read(map) has no form for this key and value type");
        }
        if constexpr (HashMapOf<T>::value) value = ReadMap<K, V>();
        else value = ReadSortedMap<K, V>();
    } else {
        static_assert(DependentFalse<T>, "Read(variable) has no form for this type");
    }
}

template <class T>
void BinaryStream::Read(std::vector<T>& values, std::int32_t count) {
    values = ReadArray<T>(count);
}

}  // namespace seekpix
