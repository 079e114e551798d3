/*
 * Names the ids of the string-table entries that code uses by constant, grouped by where the text
 * appears. The values must match the table's own ids; code order does not always follow numeric
 * order. Ids from kFirstInterfaceId to kLastInterfaceId are interface texts, chosen by interface
 * language. The product, file, address and settings names lie below that range.
 */
#pragma once
// Ids of the string table (resources/strings.txt) that the code names.

namespace ov::str {

constexpr int kProductName = 10001;
constexpr int kDefaultFont = 10003;
constexpr int kModulePattern = 10019;
constexpr int kConjugatorPattern = 10020;
constexpr int kAdditionsFileName = 10021;
constexpr int kDictionariesFolder = 10022;
constexpr int kConjugatorFile = 10023;
constexpr int kResourcesAddress = 10053;
constexpr int kTranslationAddress = 10054;
constexpr int kHelpFile = 10056;
constexpr int kProductsAddress = 10058;
constexpr int kExamplesSearchAddress = 10059;
// This id and the settings names after it lie below kFirstInterfaceId, outside the interface
// range.
constexpr int kSettingsSection = 10101;
// The languages' names as the settings store them; never translated.
constexpr int kEnglishSettingName = 10109;
// These ids are not evenly spaced: Norwegian and Latin sit apart from the first six. Each language
// therefore needs its own constant, not an offset from kEnglishName.
constexpr int kFrenchSettingName = 10110;
constexpr int kSpanishSettingName = 10111;
constexpr int kGermanSettingName = 10112;
constexpr int kItalianSettingName = 10113;
constexpr int kPortugueseSettingName = 10114;
constexpr int kNorwegianSettingName = 10138;
constexpr int kLatinSettingName = 10148;
// These topic ids fall inside the interface range by value, but 16021 and 16022 are not multiples
// of ten like the interface ids around them.
constexpr int kManualTopic = 16000;
constexpr int kNorwegianModelsTopic = 16021;
constexpr int kLatinModelsTopic = 16022;

// Interface strings: the English text's id; the other languages follow it.
constexpr int kFirstInterfaceId = 11000;
// This is above every interface id named here, the highest being 18920, so ids can be added up to
// it without moving the bound.
constexpr int kLastInterfaceId = 19990;

// Texts of the window system's standard commands and of the system menu.
constexpr int kIdleText = 11030;
// Most interface ids are multiples of ten; by the rule above, the ids after each are left for the
// languages that follow.
constexpr int kSystemSizeText = 11040;
constexpr int kSystemMoveText = 11050;
constexpr int kSystemMinimizeText = 11060;
constexpr int kSystemMaximizeText = 11070;
constexpr int kSystemCloseText = 11080;
constexpr int kSystemRestoreText = 11090;
constexpr int kAppTitleText = 11100;
constexpr int kExitText = 11110;
constexpr int kAboutText = 11120;
constexpr int kOpenText = 11130;
constexpr int kCopyText = 11200;
constexpr int kCutText = 11210;
constexpr int kPasteText = 11220;
constexpr int kFindText = 11230;
constexpr int kToolbarText = 11300;

constexpr int kSecondaryDefinition = 11390;
constexpr int kYes = 12130;
constexpr int kNo = 12140;
constexpr int kCancel = 12150;
constexpr int kPleaseFindFile = 12200;
constexpr int kCannotFindFile = 12210;
constexpr int kInvalidModule = 12220;
constexpr int kTranslateDragged = 12300;
constexpr int kSelectVoice = 12310;
// ViewControls::relabel sets the reverse pane's caption from this id.
constexpr int kReverseCaption = 12350;
// SpeechCommands::explain shows this text whenever speaking cannot produce sound.
constexpr int kAboutSpeech = 12360;
constexpr int kAboutProduct = 12700;
constexpr int kAboutVersion = 12710;
// Names of the languages, one group per language code.
constexpr int kEnglishName = 12160;
// These names, with kEnglishName, come in steps of ten up to kGermanName; the next group continues
// at 14120.
constexpr int kFrenchName = 12170;
constexpr int kSpanishName = 12180;
constexpr int kGermanName = 12190;
constexpr int kItalianName = 14120;
constexpr int kPortugueseName = 14130;
constexpr int kNorwegianName = 14210;
constexpr int kLatinName = 14220;

constexpr int kMedicalMark = 14180;
// ViewControls::relabel replaces "<LANGUAGE>" in this text and in kDefinitionsName with the search
// language's name to form the pair caption.
constexpr int kThesaurusName = 14190;
constexpr int kOtherPairs = 14200;
constexpr int kDefinitionsName = 14320;
constexpr int kOtherPairsMessage = 14330;
constexpr int kNoResults = 14340;
// ViewControls::relabel also uses an unqualified kSearchTab and kPowerSearchTab, which are tab
// indexes; they are different constants from these string ids.
constexpr int kSearchTab = 14400;
constexpr int kPowerSearchTab = 14410;
// relabel gives these four labels to the Conjugation, Go, Wildcards and Options buttons.
constexpr int kConjugationLabel = 14420;
constexpr int kGoLabel = 14430;
constexpr int kWildcardsLabel = 14450;
constexpr int kOptionsLabel = 14470;

// Wildcards menu.
constexpr int kWildcardLineStart = 14500;
constexpr int kWildcardLineEnd = 14510;
constexpr int kWildcardAnyCharacter = 14520;
constexpr int kWildcardAnyCharacters = 14530;
constexpr int kWildcardSomeCharacters = 14540;
constexpr int kWildcardWordStart = 14550;
constexpr int kWildcardWordEnd = 14560;

// Options menu.
constexpr int kOptionMatchCase = 14610;
constexpr int kOptionDisplayDefinitions = 14620;
constexpr int kOptionWholeWords = 14630;
constexpr int kOptionIgnoreAccents = 14640;

// References menu.
constexpr int kMenuReferencesManual = 15000;
constexpr int kMenuCorrespondence = 15010;
constexpr int kMenuReferences = 15020;
constexpr int kEnglishGrammar = 15030;
constexpr int kFrenchGrammarInFrench = 15040;
constexpr int kFrenchGrammar = 15050;
constexpr int kEnglishGrammarInFrench = 15060;
constexpr int kSpanishGrammar = 15070;
constexpr int kGermanGrammar = 15080;

// Menu texts.
constexpr int kMenuFile = 18000;
// The menu texts run in steps of ten from 18000 to 18260, one per menu or item.
constexpr int kMenuExit = 18010;
constexpr int kMenuEdit = 18020;
constexpr int kMenuCut = 18030;
constexpr int kMenuCopy = 18040;
constexpr int kMenuPaste = 18050;
constexpr int kMenuView = 18060;
constexpr int kMenuToolbar = 18070;
constexpr int kMenuReverseTranslation = 18080;
constexpr int kMenuInterfaceLanguage = 18090;
constexpr int kMenuChangeTargetLanguage = 18100;
constexpr int kMenuChangeLanguageModule = 18110;
constexpr int kMenuClearHistory = 18120;
constexpr int kMenuFont = 18130;
constexpr int kMenuTools = 18140;
constexpr int kMenuSpeakSelection = 18150;
constexpr int kMenuVoices = 18160;
constexpr int kMenuNoVoice = 18170;
constexpr int kMenuAboutSpeech = 18180;
constexpr int kMenuAddEntry = 18190;
constexpr int kMenuAddEntriesFromFile = 18200;
constexpr int kMenuDeleteEntry = 18210;
constexpr int kMenuTranslateNumbers = 18220;
constexpr int kMenuHelp = 18230;
constexpr int kMenuUsersManual = 18240;
constexpr int kMenuProducts = 18250;
constexpr int kMenuAbout = 18260;

constexpr int kAlreadyRunning = 18300;
constexpr int kInvalidExpression = 18310;
constexpr int kSearchStopped = 18320;
constexpr int kOk = 18730;
// The hint above the results: a form of a verb, words meant, its tooltip.
constexpr int kHintForm = 18900;
// kHintForm is listed after the help-window texts would sort numerically: 18900 comes after
// 18500-18560, though it appears before them here.
constexpr int kHintSuggestions = 18910;
constexpr int kHintTooltip = 18920;

// The help window.
constexpr int kHelpBack = 18500;
constexpr int kHelpForward = 18510;
constexpr int kHelpContents = 18520;
constexpr int kHelpTitle = 18530;
constexpr int kUnreadableHelpFile = 18540;
constexpr int kMissingHelpPage = 18550;
constexpr int kModuleLeftOut = 18560;

} // namespace ov::str
