// The report item for values of intrinsic type: a vector of T, rendered through a report
// writer. What differs between types (copying, comparing, streaming and rendering one
// element) is given by tIntrinsicTypeTraits<T>; this file has those for 64-bit integers and
// for the framework wide string.
#pragma once
#include "qxtraz/frameworkRaise.h"

#include "qxkelu/tSafeObjectStream.h"
#include "qxqoru/memory.h"
#include "qxtrazu/intrinsicTypeClasses.h"
#include "qxtrazu/iVariantReportable.h"
#include "qxzrtfu/tString.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace nQXTRAZ100
{
// Where the constructor records a failure to store its value.
constexpr const char* kIntrinsicTypeReportableFile = "tIntrinsicTypeReportable.h";
// A fixed number rather than __LINE__, so the reported place stays the same when the constructor
// moves.
constexpr uint32_t kIntrinsicTypeReportableConstructorLine = 71;

// Left without a body, so using the report item with a type that has no traits fails to compile.
template <class T>
struct tIntrinsicTypeTraits;

template <>
struct tIntrinsicTypeTraits<long long>
{
    static constexpr uint32_t kClassNumber = kI64ReportableClass;
    static constexpr const char* kClassName = "nQXTRAZ100::tIntrinsicTypeReportable<long long>";

    // In each traits class `place` is raw storage: true means a live element now stands there,
    // false means there is nothing left to destroy.
    static bool copy(long long* place, const long long& value)
    {
        new (place) long long(value);
        return true;
    }
    // An integer needs no clean-up, but clear() calls this for every element type.
    static void destroy(long long&) {}
    static bool equal(long long a, long long b) { return a == b; }
    static void write(nQXKEL100::iDataWriter& data, long long value, int32_t& status)
    {
        data.writeI64(value, status);
    }
    // Needs no storage of its own, so it answers true even when the stream fails; that failure
    // shows only in `status`.
    static bool read(nQXKEL100::iDataReader& data, long long* place, int32_t& status)
    {
        new (place) long long(data.readI64(status));
        return true;
    }

    // Renders through the writer's translator for 64-bit values when it hands one out;
    // otherwise as the full decimal number (through the writer's 32-bit slot when it fits).
    class tRenderer
    {
    public:
        // The translator is looked up once per report, not once per value.
        explicit tRenderer(iReportWriter& writer)
            : writer_(writer),
              translator_(nQXKEL100::kelCast<iReportableTranslatorForI64>(
                  writer.getTranslator(iReportableTranslatorForI64::staticGetClass())))
        {
        }

        bool append(const long long& value, tReportText& text)
        {
            if (translator_ != nullptr) return text.append(translator_->translate(&value));
            // 2147483647 still takes the 32-bit slot; 2147483648 goes on to be formatted as text.
            if (value >= INT32_MIN && value <= INT32_MAX)
                return text.append(writer_.textOfI32(static_cast<int32_t>(value)));
            // The longest text, -9223372036854775808, has 20 characters and needs 21 with the
            // closing zero.
            char digits[24];
            const int count = std::snprintf(digits, sizeof digits, "%lld", value);
            char16_t units[24];
            // Digits and the minus sign are ASCII, so widening each one gives the right UTF-16
            // unit.
            for (int i = 0; i < count; ++i) units[i] = static_cast<char16_t>(digits[i]);
            return text.append(writer_.textOfWString(units, static_cast<uint32_t>(count)));
        }

    private:
        iReportWriter& writer_;
        iReportableTranslatorForI64* translator_;
    };
};

template <>
struct tIntrinsicTypeTraits<nQXZRTS100::tString>
{
    static constexpr uint32_t kClassNumber = kWideStringReportableClass;
    static constexpr const char* kClassName = "nQXTRAZ100::tIntrinsicTypeReportable<wstring>";

    static bool copy(nQXZRTS100::tString* place, const nQXZRTS100::tString& value)
    {
        nQXZRTS100::tString* made = new (place) nQXZRTS100::tString();
        if (made->assign(value.data(), value.size())) return true;
        // The slot will not be counted, so clear() would never reach this string; it has to be
        // destroyed here.
        made->~tCaseInsensitiveBasicString();
        return false;
    }
    static void destroy(nQXZRTS100::tString& value) { value.~tCaseInsensitiveBasicString(); }
    // Unit by unit: a report item keeps the text as it was given.
    static bool equal(const nQXZRTS100::tString& a, const nQXZRTS100::tString& b)
    {
        // Sizes are compared first, so memcmp stays within both texts; 3 units compare as 6 bytes.
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
    }
    static void write(nQXKEL100::iDataWriter& data, const nQXZRTS100::tString& value, int32_t& status)
    {
        data.writeWString(value.data(), static_cast<uint32_t>(value.size()), status);
    }
    // Running out of storage is told by the answer false, while errors of the stream itself go to
    // `status`.
    static bool read(nQXKEL100::iDataReader& data, nQXZRTS100::tString* place, int32_t& status)
    {
        nQXKEL100::tBuffer<char16_t> units;
        data.readWString(units, status);
        nQXZRTS100::tString* made = new (place) nQXZRTS100::tString();
        if (!units.allocationFailed() && made->assign(units.data(), units.size())) return true;
        made->~tCaseInsensitiveBasicString();
        return false;
    }

    class tRenderer
    {
    public:
        explicit tRenderer(iReportWriter& writer) : writer_(writer) {}
        bool append(const nQXZRTS100::tString& value, tReportText& text)
        {
            return text.append(writer_.textOfWString(value.data(), static_cast<uint32_t>(value.size())));
        }

    private:
        iReportWriter& writer_;
    };
};

// Owns one block of `capacity_` slots, of which the first `count_` hold live elements and the rest
// are raw storage. Elements are added only at the end, and the count goes up only after an element
// has been built.
template <class T>
class tIntrinsicTypeReportable final : public iVariantReportable
{
    using tTraits = tIntrinsicTypeTraits<T>;

public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();

    // Starts empty and without a block; the first element added allocates one.
    tIntrinsicTypeReportable() = default;

    // Holds the one value on success. With a status already fatal, or when storage runs out, the
    // item stays empty but usable.
    tIntrinsicTypeReportable(const T& value, tStatus2& status)
    {
        if (status.isFatal()) return;
        if (!append(value))
            qxerr::raise(status, qxerr::kAllocationFailed,
                         qxerr::placeAt(kIntrinsicTypeReportableFile,
                                        kIntrinsicTypeReportableConstructorLine));
    }

    ~tIntrinsicTypeReportable() override { clear(); }
    // A member-wise copy would free the same block twice; clone() makes an independent one.
    tIntrinsicTypeReportable(const tIntrinsicTypeReportable&) = delete;
    tIntrinsicTypeReportable& operator=(const tIntrinsicTypeReportable&) = delete;

    uint32_t getCount() const { return count_; }
    // The index must be below getCount(). The reference lasts until readExternal or the destructor
    // clears the block.
    const T& getValue(uint32_t index) const { return values_[index]; }

    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override
    {
        return nQXKEL100::castAmong<tIntrinsicTypeReportable, iVariantReportable>(this, id);
    }

    const nQXKEL100::tClass& getClass() const override { return staticGetClass(); }

    // A failed append does not stop the rendering: the remaining pieces are still tried, and one
    // allocation error is raised at the end.
    void reportTo(iReportWriter& writer, tReportText& text, tStatus2& status) const override
    {
        bool appended = text.append(writer.openingText());
        writer.takeText(text);
        if (count_ == 0)
        {
            // Without a translator for empty containers, an item with no values adds nothing after
            // the opening text.
            iReportableTranslatorForEmptyContainers* empty =
                nQXKEL100::kelCast<iReportableTranslatorForEmptyContainers>(
                    writer.getTranslator(iReportableTranslatorForEmptyContainers::staticGetClass()));
            if (empty != nullptr) appended = text.append(empty->translate()) && appended;
        }
        else
        {
            typename tTraits::tRenderer renderer(writer);
            for (uint32_t i = 0; i < count_; ++i)
            {
                // The append stands left of &&, so it runs even after an earlier failure. Three
                // values get two separators.
                if (i != 0) appended = text.append(writer.separator()) && appended;
                appended = renderer.append(values_[i], text) && appended;
            }
        }
        if (!appended)
            qxerr::raise(status, qxerr::kAllocationFailed,
                         qxerr::placeAt(kIntrinsicTypeReportableFile, __LINE__));
    }

    bool isEqual(const iVariantReportable& other, tStatus2& status) const override
    {
        // An item of another class is simply unequal and raises nothing; only a matching id whose
        // cast then fails is an error.
        if (other.getClass().getClassID() != ___classID) return false;
        const tIntrinsicTypeReportable* same = nQXKEL100::kelCast<tIntrinsicTypeReportable>(&other);
        if (same == nullptr)
        {
            qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
            return false;
        }
        // Equal counts make every index of the loop valid in both items.
        if (same->count_ != count_) return false;
        for (uint32_t i = 0; i < count_; ++i)
        {
            if (!tTraits::equal(values_[i], same->values_[i])) return false;
        }
        return true;
    }

    // Makes an empty instance through the class object and appends the values one by one. The
    // result shares no block with this item, and on failure null is returned.
    nQXKEL100::iCloneable* clone(int32_t& status) const override
    {
        const nQXKEL100::tClass& type = staticGetClass();
        nQXKEL100::tObject* made = type.newInstance(status);
        if (made == nullptr) return nullptr;
        tIntrinsicTypeReportable* copy = nQXKEL100::kelCast<tIntrinsicTypeReportable>(made);
        if (copy == nullptr)
        {
            type.deleteInstance(made);
            nQXKEL100::mergeStatusCode(status, qxerr::kInterfaceNotSupported.code);
            return nullptr;
        }
        for (uint32_t i = 0; i < count_; ++i)
        {
            if (!copy->append(values_[i]))
            {
                // The partial copy goes back through the class object that made it, together with
                // the values already appended.
                type.deleteInstance(made);
                nQXKEL100::mergeStatusCode(status, qxerr::kAllocationFailed.code);
                return nullptr;
            }
        }
        return copy;
    }

    // Stream form: the u32 count, then each value.
    void writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const override
    {
        writer.data().writeU32(count_, status);
        for (uint32_t i = 0; i < count_; ++i) tTraits::write(writer.data(), values_[i], status);
    }

    void readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status) override
    {
        // Old values go first, so whatever the stream yields replaces them, even when reading
        // fails.
        clear();
        // A fresh code lets reading go ahead whatever the caller's status holds; the first nonzero
        // code stops the loop and is merged at the end.
        int32_t local = 0;
        const uint32_t count = reader.data().readU32(local);
        // One value at a time, so a forged count costs no more than the stream holds.
        for (uint32_t i = 0; i < count && local == 0; ++i)
        {
            if (!reserveOneMore())
            {
                nQXKEL100::mergeStatusCode(local, qxerr::kAllocationFailed.code);
                break;
            }
            if (!tTraits::read(reader.data(), values_ + count_, local))
            {
                nQXKEL100::mergeStatusCode(local, qxerr::kAllocationFailed.code);
                break;
            }
            // Counted even if the read set an error, because the element was built and must be
            // destroyed later. With a count of 3 and an error in the second read, two elements
            // remain.
            ++count_;
        }
        nQXKEL100::mergeStatusCode(status, local);
    }

private:
    // Makes sure the slot at `count_` exists. When allocation fails, the old block and its
    // elements stay as they were.
    bool reserveOneMore()
    {
        if (count_ < capacity_) return true;
        // Capacity goes 0, 4, 8, 16, so the fifth element causes the second allocation.
        const uint32_t wanted = capacity_ < 4 ? 4 : capacity_ * 2;
        void* block = _memNewUsingCRT(static_cast<std::size_t>(wanted) * sizeof(T), 0, nullptr);
        if (block == nullptr) return false;
        T* grown = static_cast<T*>(block);
        // Elements are moved by their bytes: every T used here is trivially relocatable.
        for (uint32_t i = 0; i < count_; ++i)
            __builtin_memcpy(static_cast<void*>(grown + i), static_cast<const void*>(values_ + i), sizeof(T));
        // Only the block is freed, without destroying its elements: their bytes, and whatever they
        // own, now live in the new block.
        _memDelete(values_);
        values_ = grown;
        capacity_ = wanted;
        return true;
    }

    // The count rises last, so a failed copy leaves a raw slot that neither clear() nor the loops
    // touch.
    bool append(const T& value)
    {
        if (!reserveOneMore()) return false;
        if (!tTraits::copy(values_ + count_, value)) return false;
        ++count_;
        return true;
    }

    // Returns to the state of a new item, so that readExternal can fill it again.
    void clear()
    {
        for (uint32_t i = 0; i < count_; ++i) tTraits::destroy(values_[i]);
        _memDelete(values_);
        values_ = nullptr;
        count_ = 0;
        capacity_ = 0;
    }

    T* values_ = nullptr;
    uint32_t count_ = 0;
    uint32_t capacity_ = 0;
};

// Number and name come from the traits, so a new element type needs its own pair there; isEqual
// tells classes apart by this id.
template <class T>
const nQXKEL100::tClassID tIntrinsicTypeReportable<T>::___classID = {tIntrinsicTypeTraits<T>::kClassNumber,
                                                                     tIntrinsicTypeTraits<T>::kClassName};

// Declared here so that files using these items do not instantiate the undefined general version;
// the definitions stand in one source file, giving each type a single class object.
template <>
const nQXKEL100::tClass& tIntrinsicTypeReportable<long long>::staticGetClass();

template <>
const nQXKEL100::tClass& tIntrinsicTypeReportable<nQXZRTS100::tString>::staticGetClass();

using tI64Reportable = tIntrinsicTypeReportable<long long>;
using tWideStringReportable = tIntrinsicTypeReportable<nQXZRTS100::tString>;
}
