// orvanda-forms: the form index of a language from its conjugation data file.

#include "engine/Language.h"
#include "tools/conjugation/FormCollector.h"

#include <iostream>
#include <string>

// Takes LANGUAGE DATA.ovt OUT.ovf. It exits with 2 on a usage or language error, 1 when the forms
// cannot be collected or saved, and 0 after printing the form and verb counts.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: orvanda-forms LANGUAGE DATA.ovt OUT.ovf\n";
        return 2;
    }
    const std::string name = argv[1];
    // A single digit from 1 to 6 is taken as the code itself; anything else, "12" included, goes
    // through LanguageFromName.
    const ov::LanguageCode language = name.size() == 1 && name[0] >= '1' && name[0] <= '6'
                                          ? static_cast<ov::LanguageCode>(name[0] - '0')
                                          : ov::LanguageFromName(name);
    // Codes from a name are held to the same range from 1 to 6 as digits.
    if (language < 1 || language > 6) {
        std::cerr << "orvanda-forms: no conjugator for '" << argv[1] << "'\n";
        return 2;
    }
    ov::Result<ov::FormIndexWriter> writer = ov::conjgen::CollectForms(language, argv[2]);
    if (!writer) {
        std::cerr << "orvanda-forms: " << writer.Message() << "\n";
        return 1;
    }
    if (ov::Status saved = writer->Save(argv[3]); !saved) {
        std::cerr << "orvanda-forms: " << saved.Message() << "\n";
        return 1;
    }
    std::cout << ov::LanguageName(language) << ": " << writer->FormCount() << " forms of "
              << writer->VerbCount() << " verbs\n";
    return 0;
}
