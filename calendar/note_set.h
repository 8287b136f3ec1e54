// A set of the almanac's notes of one kind (雑節, 選日) as bits, iterated in
// the order of the kind's enumeration: a day's notes without an allocation,
// and a condition over them as one mask.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace sovaki {

// Note is an enumeration whose last enumerator is Count (at most 16).
template <typename Note>
class NoteSet {
  static_assert(static_cast<std::size_t>(Note::Count) <= 16);

 public:
  class Iterator {
   public:
    constexpr explicit Iterator(uint16_t bits) : bits_(bits) {}
    constexpr Note operator*() const { return static_cast<Note>(std::countr_zero(bits_)); }
    constexpr Iterator& operator++() {
      bits_ = static_cast<uint16_t>(bits_ & (bits_ - 1));  // the lowest bit off
      return *this;
    }
    constexpr bool operator==(const Iterator&) const = default;

   private:
    uint16_t bits_;
  };

  constexpr NoteSet() = default;
  constexpr NoteSet(std::initializer_list<Note> notes) {
    for (Note note : notes) Add(note);
  }

  constexpr void Add(Note note) { bits_ = static_cast<uint16_t>(bits_ | Bit(note)); }
  constexpr bool Has(Note note) const { return (bits_ & Bit(note)) != 0; }
  // Every note of `other` is in this set.
  constexpr bool HasAll(NoteSet other) const { return (bits_ & other.bits_) == other.bits_; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr int Size() const { return std::popcount(bits_); }

  constexpr Iterator begin() const { return Iterator(bits_); }
  constexpr Iterator end() const { return Iterator(0); }

  constexpr bool operator==(const NoteSet&) const = default;

 private:
  static constexpr uint16_t Bit(Note note) {
    return static_cast<uint16_t>(1u << static_cast<unsigned>(note));
  }

  uint16_t bits_ = 0;
};

}  // namespace sovaki
