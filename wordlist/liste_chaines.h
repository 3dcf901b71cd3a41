#pragma once
// An ordered list of texts kept in one byte buffer, so that a list of a
// million lines costs its bytes plus a few words per line, not one heap
// block per line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ListeChaines {
public:
    ListeChaines() = default;

    // Takes over a buffer and the [debut, debut + longueur) spans of its lines.
    // Throws std::out_of_range when the two vectors differ in size or a span
    // leaves the buffer.
    ListeChaines(std::string tampon, std::vector<std::size_t> debuts, std::vector<std::size_t> longueurs);

    std::size_t size() const { return debuts_.size(); }
    bool empty() const { return debuts_.empty(); }

    // Returns item i; the view stays valid until the list is changed.
    std::string_view operator[](std::size_t i) const
    {
        return std::string_view(tampon_.data() + debuts_[i], longueurs_[i]);
    }

    // Adds a text at the end (the text may be a view into this list).
    void push_back(std::string_view texte);

    // Empties the list and frees its buffer.
    void clear();

    // Reserves room for `elements` items holding `octets` bytes in all.
    void reserve(std::size_t elements, std::size_t octets);

    // Returns the bytes that the items and their places take: the buffer's
    // length and two words per item, room reserved and not written left out.
    std::size_t octets_utilises() const;

    // Returns the size of the byte buffer (the items' bytes, and whatever lies
    // between them in a buffer taken over).
    std::size_t octets_tampon() const { return tampon_.size(); }

    // Returns the items as separate strings (for tests and small lists).
    std::vector<std::string> en_vecteur() const;

private:
    std::string tampon_;
    std::vector<std::size_t> debuts_;
    std::vector<std::size_t> longueurs_;
};
