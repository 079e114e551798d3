#pragma once
// Counts an importer keeps: what it read, wrote, transliterated and dropped.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ov {

class ImportCounts {
public:
    // The counter of that name, created at 0 on first use; counters print in that order.
    std::size_t& operator[](std::string_view name) {
        for (auto& [n, v] : counts_)
            if (n == name) return v;
        counts_.emplace_back(std::string(name), 0);
        return counts_.back().second;
    }
    std::size_t Get(std::string_view name) const {
        for (const auto& [n, v] : counts_)
            if (n == name) return v;
        return 0;
    }
    void Print(std::ostream& out) const {
        for (const auto& [n, v] : counts_)
            if (v) out << "  " << n << ": " << v << "\n";
    }

private:
    std::vector<std::pair<std::string, std::size_t>> counts_;
};

} // namespace ov
