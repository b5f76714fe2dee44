// Many paths, each known as the part up to its last slash and the name after
// it, so that a list of a million files of one directory can name them
// without a string of its own for each: the window's selection keeps the
// directory once and the names where the directory's reading put them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnex {

class PathList {
  public:
    virtual ~PathList() = default;
    virtual std::size_t size() const = 0;
    // Path `i` is exactly its prefix followed by its name: the prefix is all
    // of it up to and including its last slash (empty where it has none),
    // the name what follows (empty where the path ends in a slash).
    virtual std::string_view Prefix(std::size_t i) const = 0;
    virtual std::string_view Name(std::size_t i) const = 0;

    bool empty() const { return size() == 0; }
    // The whole path `i`.
    std::string operator[](std::size_t i) const;
    // Path `i` put together in `into`, whose storage a loop over many reuses.
    void PathInto(std::size_t i, std::string& into) const;
    std::vector<std::string> ToStrings() const;
};

// A list of paths held as strings of its own.
class PathVector final : public PathList {
  public:
    explicit PathVector(std::vector<std::string> paths) : paths_(std::move(paths)) {}
    std::size_t size() const override { return paths_.size(); }
    std::string_view Prefix(std::size_t i) const override;
    std::string_view Name(std::size_t i) const override;

  private:
    std::vector<std::string> paths_;
};

// The list of paths held as strings elsewhere, which outlive it.
class PathsView final : public PathList {
  public:
    explicit PathsView(const std::vector<std::string>& paths) : paths_(paths) {}
    std::size_t size() const override { return paths_.size(); }
    std::string_view Prefix(std::size_t i) const override;
    std::string_view Name(std::size_t i) const override;

  private:
    const std::vector<std::string>& paths_;
};

}  // namespace tarnex
