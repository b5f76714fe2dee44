#include "core/path_list.h"

namespace tarnex {
namespace {

std::size_t NameStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace

std::string PathList::operator[](std::size_t i) const {
    std::string path;
    PathInto(i, path);
    return path;
}

void PathList::PathInto(std::size_t i, std::string& into) const {
    const std::string_view prefix = Prefix(i);
    const std::string_view name = Name(i);
    into.clear();
    into.reserve(prefix.size() + name.size());
    into.append(prefix).append(name);
}

std::vector<std::string> PathList::ToStrings() const {
    std::vector<std::string> paths;
    paths.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) {
        paths.push_back((*this)[i]);
    }
    return paths;
}

std::string_view PathVector::Prefix(std::size_t i) const {
    return PathsView(paths_).Prefix(i);
}

std::string_view PathVector::Name(std::size_t i) const {
    return PathsView(paths_).Name(i);
}

std::string_view PathsView::Prefix(std::size_t i) const {
    const std::string_view path = paths_[i];
    return path.substr(0, NameStart(path));
}

std::string_view PathsView::Name(std::size_t i) const {
    const std::string_view path = paths_[i];
    return path.substr(NameStart(path));
}

}  // namespace tarnex
