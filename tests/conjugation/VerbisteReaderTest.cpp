// Reading verbiste's verb list and templates into paradigms.

#include "tools/conjugation/VerbisteReader.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ov::conjgen {
namespace {

// Feeds a small verbiste verb list and template set through ReadVerbiste and checks the paradigms
// it returns against a two-tense layout. The verb list holds one verb listed twice under different
// templates, one with an aspirate h, one with an unknown template and one whose infinitive does
// not end as its template does. Both the merged paradigm and the problem messages are tested. A
// second case gives cut-off markup and expects failure with an error naming the verb list.
const char* kVerbs = R"(<?xml version="1.0"?>
<!-- a comment -->
<!DOCTYPE verbs-fr [
	<!ELEMENT v (i, t, aspirate-h?)>
]>
<verbs-fr>
<v><i>placer</i>		<t>pla:cer</t></v>
<v><i>haïr</i><t>ha:ïr</t><aspirate-h/></v>
<v><i>bidule</i><t>nowhere:er</t></v>
<v><i>plaire</i><t>pla:cer</t></v>
<v><i>placer</i><t>twice:cer</t></v>
</verbs-fr>
)";

// The text after a template name's colon is the ending each form replaces on the infinitive:
// placer drops cer and takes çons, giving plaçons. An empty <p> and a <p> with two <i> test
// missing and alternative forms.
const char* kTemplates = R"(<?xml version="1.0"?>
<!DOCTYPE conjugation-fr [
	<!ELEMENT p (i*)>
]>
<conjugation-fr>
<template name="pla:cer">
	<indicative>
		<present>
			<p><i>ce</i></p><p><i>ces</i></p><p><i>ce</i></p>
			<p><i>çons</i></p><p><i>cez</i></p><p><i>cent</i></p>
		</present>
	</indicative>
	<imperative>
		<imperative-present><p><i>ce</i></p><p><i>çons</i></p><p><i>cez</i></p></imperative-present>
	</imperative>
</template>
<template name="ha:ïr">
	<indicative>
		<present>
			<p><i>is</i></p><p><i>is</i></p><p><i>it</i></p>
			<p><i>ïssons</i></p><p><i>ïssez</i></p><p></p>
		</present>
	</indicative>
</template>
<template name="twice:cer">
	<indicative>
		<present>
			<p><i>ce</i><i>ze</i></p><p><i>ces</i></p><p><i>ce</i></p>
			<p/><p><i>cez</i></p><p><i>cent</i></p>
		</present>
	</indicative>
</template>
</conjugation-fr>
)";

// Gives each verbiste tense our tense number and, per <p> position, our person, so the second
// imperative <p> becomes cells[7], tense 9, person 2.
constexpr VerbisteTense kLayout[] = {
    {"indicative", "present", 2, {1, 2, 3, 4, 5, 6}},
    {"imperative", "imperative-present", 9, {1, 2, 3, 0, 0, 0}},
};

TEST(VerbisteReader, ParadigmsInOurNumbers) {
    std::istringstream verbs(kVerbs), templates(kTemplates);
    std::string error;
    auto result = ReadVerbiste(verbs, templates, kLayout, &error);
    ASSERT_TRUE(result) << error;
    // bidule and plaire are reported and left out; the second placer merges into the first.
    ASSERT_EQ(result->verbs.size(), 2u);

    const Paradigm& placer = result->verbs[0];
    EXPECT_EQ(placer.infinitive, "placer");
    ASSERT_EQ(placer.cells.size(), 9u);
    // The stem pla plus the template's çons.
    EXPECT_EQ(placer.cells[3].form, "plaçons");
    EXPECT_EQ(placer.cells[7].tense, 9);
    EXPECT_EQ(placer.cells[7].person, 2);
    // Listed a second time with another template: its alternatives join, in order.
    EXPECT_EQ(placer.cells[0].form, "place, plaze");
    EXPECT_EQ(placer.cells[1].form, "places");

    const Paradigm& hair = result->verbs[1];
    EXPECT_EQ(hair.cells[3].form, "haïssons");
    EXPECT_EQ(hair.cells[5].form, "-"); // a <p> without <i>
    EXPECT_EQ(hair.cells[6].form, "-"); // the template has no imperative

    ASSERT_EQ(result->problems.size(), 2u);
    EXPECT_NE(result->problems[0].find("bidule: unknown template"), std::string::npos);
    EXPECT_NE(result->problems[1].find("plaire: does not end"), std::string::npos);
}

TEST(VerbisteReader, UnterminatedMarkupIsAnError) {
    std::istringstream verbs("<verbs><v><i>x</i"), templates(kTemplates);
    std::string error;
    EXPECT_FALSE(ReadVerbiste(verbs, templates, kLayout, &error));
    EXPECT_NE(error.find("verb list"), std::string::npos);
}

} // namespace
} // namespace ov::conjgen
