/*
 * Holds only numeric command ids, shared by menus, toolbar, accelerators and view controls so that
 * each routes to one handler. Related ids form inclusive First/Last spans that a single range
 * handler can cover, with room left for ids that have no name here.
 */
#pragma once
// Numeric command ids of the dictionary program; menus, toolbar, accelerators and the
// view's controls all route through them.

namespace ov::cmd {

// Standard commands and texts of the window system.
constexpr unsigned kAppTitle = 57344;
constexpr unsigned kIdleText = 57345;
constexpr unsigned kOpen = 57601;
// Copy, Cut and Paste are the three ids AcceleratorGuard leaves to text fields.
constexpr unsigned kCopy = 57634;
constexpr unsigned kCut = 57635;
constexpr unsigned kFind = 57636;
constexpr unsigned kPaste = 57637;
constexpr unsigned kAbout = 57664;
constexpr unsigned kExit = 57665;
constexpr unsigned kToolbar = 59392;
// The system menu.
constexpr unsigned kSystemSize = 61184;
constexpr unsigned kSystemMove = 61185;
constexpr unsigned kSystemMinimize = 61186;
constexpr unsigned kSystemMaximize = 61187;
constexpr unsigned kSystemClose = 61190;
constexpr unsigned kSystemRestore = 61202;

// Controls of the main view.
constexpr unsigned kSearchBox = 1001;
// The main view's controls route through these ids just as menu commands do.
constexpr unsigned kConjugation = 14140;
constexpr unsigned kPairMenu = 14150;
constexpr unsigned kOptionsMenu = 14160;
constexpr unsigned kClear = 14170;
constexpr unsigned kGo = 14440;
constexpr unsigned kWildcardsMenu = 14460;

constexpr unsigned kReverseTranslation = 11310;
constexpr unsigned kChangeTargetLanguage = 11320;
constexpr unsigned kFont = 11360;
constexpr unsigned kFloat = 11370;
constexpr unsigned kDontFloat = 11380;
constexpr unsigned kSpeakSelection = 11510;
constexpr unsigned kAboutSpeech = 11560;
constexpr unsigned kAddEntry = 11570;
constexpr unsigned kTranslateNumbers = 11580;
constexpr unsigned kAddEntriesFromFile = 11590;
constexpr unsigned kDeleteEntry = 11600;
constexpr unsigned kUsersManual = 11700;
constexpr unsigned kProducts = 11800;
constexpr unsigned kHiddenButton = 11810;
constexpr unsigned kUpdates = 14800;
constexpr unsigned kWebTranslation = 14810;
constexpr unsigned kReferences = 14830;
constexpr unsigned kInternetExamples = 14840;

// An inclusive span of 31 voice ids, 5017 to 5047; kVoiceNone follows right after it.
constexpr unsigned kVoiceFirst = 5017;
constexpr unsigned kVoiceLast = 5047;
constexpr unsigned kVoiceNone = 5048;

// Interface languages; Spanish came last, so the ids are not in language-code order.
constexpr unsigned kInterfaceEnglish = 6016;
constexpr unsigned kInterfaceFrench = 6017;
constexpr unsigned kInterfaceGerman = 6018;
constexpr unsigned kInterfaceItalian = 6019;
constexpr unsigned kInterfacePortuguese = 6020;
constexpr unsigned kInterfaceSpanish = 6021;

constexpr unsigned kResetSpeech = 6035;
constexpr unsigned kNextModule = 6036;
constexpr unsigned kClearHistory = 6037;

// kWildcardFirst and kWildcardLineStart share 14590; the span runs to 14599, so 14597 to 14599
// have no named command.
constexpr unsigned kWildcardFirst = 14590;
constexpr unsigned kWildcardLineStart = 14590;
constexpr unsigned kWildcardLineEnd = 14591;
constexpr unsigned kWildcardAnyCharacter = 14592;
constexpr unsigned kWildcardAnyCharacters = 14593;
constexpr unsigned kWildcardSomeCharacters = 14594;
constexpr unsigned kWildcardWordStart = 14595;
constexpr unsigned kWildcardWordEnd = 14596;
constexpr unsigned kWildcardLast = 14599;

// Same pattern: four named options from 14700, and the span reaches 14709.
constexpr unsigned kOptionFirst = 14700;
constexpr unsigned kOptionMatchCase = 14700;
constexpr unsigned kOptionDisplayDefinitions = 14701;
constexpr unsigned kOptionWholeWords = 14702;
constexpr unsigned kOptionIgnoreAccents = 14703;
constexpr unsigned kOptionLast = 14709;

// Help topics: 16000 + a language code is that language's correspondence page.
constexpr unsigned kHelpTopicFirst = 16000;
// These topics lie inside the span up to kHelpTopicLast, 16100.
constexpr unsigned kTopicEnglishGrammar = 16007;
constexpr unsigned kTopicFrenchGrammarInFrench = 16008;
constexpr unsigned kTopicFrenchGrammar = 16009;
constexpr unsigned kTopicEnglishGrammarInFrench = 16010;
constexpr unsigned kTopicSpanishGrammar = 16011;
constexpr unsigned kTopicGermanGrammar = 16012;
constexpr unsigned kHelpTopicLast = 16100;
// 20000 is "Other..."; 20000 + first + 9 * second selects an installed pair.
constexpr unsigned kPairFirst = 20000;
// With first 1 and second 2, the formula gives 20000 + 1 + 18 = 20019; every pair id must stay
// within this end.
constexpr unsigned kPairLast = 20999;

} // namespace ov::cmd
