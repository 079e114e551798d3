#pragma once
// The commands of orvanda-conjgen:
//   verbiste --lang L VERBS.xml TEMPLATES.xml OUT.tsv   a verbiste source to paradigms
//   generate --lang L PARADIGMS.tsv OUT.ovt REPORT.txt  paradigms to a data file

#include <iosfwd>
#include <string>
#include <vector>

namespace ov::conjgen {

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace ov::conjgen
