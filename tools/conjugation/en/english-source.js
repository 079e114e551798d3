#!/usr/bin/env node
// The English paradigm file of the conjugation generator: every verb that our English
// dictionaries mark as a verb, conjugated by the english-verbs-helper package with the
// irregular forms of english-verbs-irregular and english-verbs-gerunds, one form per line
// in our tense and line numbers:
//
//   infinitive <TAB> tense <TAB> line <TAB> form
//
// Lines as the conjugator shows them: tense 2 "I/You/We/They", "He/She/It" (be and have:
// I, You, He/She/It, We, They); 3 one line (be: five); 4 have, has; 5 had; 6 was, were;
// 7 am, is, are; 8 will; 9 will have; 10 will be. The package has no conditional, so
// tenses 11 and 12 are not written. A modal verb gets its present (tense 2, both lines:
// "he can") and its past (tense 3).
//
// The package makes the third person, the preterite, the participle and the -ing form by a
// few rules and knows only the verbs its lists hold. What this script adds, each counted
// and listed in the report (docs/CONJUGATION.md tells why):
//  - agreement: a final consonant doubled (stopping, stopped) or a c taking k (panicking,
//    panicked) before one ending is doubled before the other too, where the package lists
//    only one;
//  - the irregular verbs whose own listing the package's build overwrote with its list of
//    doubled consonants (bet → betted) get their listed forms back;
//  - spelling rules the package lacks (its rule gives plainly wrong forms): -s and -z take
//    -es (buzzes, focuses), the -oes verbs (echoes, vetoes), vowel + c takes k (mimicked),
//    a one-syllable verb doubles its last consonant after one vowel (blogged), a final -ue
//    drops its e before -ing (arguing);
//  - compounds: a verb made of a prefix (PREFIXES, or any word and a hyphen) and a verb the
//    package lists is conjugated as that verb with the prefix (overgrow → overgrew,
//    undergo → undergoes);
//  - the modal verbs (MODALS) get their past (can → could).
// Verbs conjugated by the package's regular rule whose ending is an irregular verb of the
// package (ghostwrite) are written and listed for review.
//
// Usage: node english-source.js --orvanda PATH --out FILE [--report FILE] DICTIONARY...
// A DICTIONARY is a module file or a folder of them; the modules with English on one side
// are read (through `orvanda info` and `orvanda export`).

'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const helper = require('english-verbs-helper');
const irregular = require('english-verbs-irregular/dist/verbs.json');
const irregularAsListed = require('english-verbs-irregular/resources/irregularVerbs.json');
const doubledList = require('english-verbs-irregular/resources/consonantDoubled.json');
const gerunds = require('english-verbs-gerunds/dist/gerunds.json');

const ENGLISH = 1;

// ---------------------------------------------------------------------------------------
// Rules, written to be read and corrected.

// The modal verbs (the package's own list) and their past; without one the past is the
// verb itself. The package makes no past of a modal (it gives "canned" for can).
const MODALS = {
    can: 'could', may: 'might', shall: 'should', will: 'would',
    must: '', ought: '', could: '', might: '', should: '', would: '',
};

// Prefixes that make a compound of a verb the package lists: overgrow is conjugated as
// grow, undergo as go. Any word before a hyphen does the same (flash-freeze).
const PREFIXES = ['back', 'be', 'counter', 'fore', 'for', 'mis', 'out', 'over', 're', 'un',
                  'under', 'up', 'with'];
// Verbs that look like such a compound but are not one: they are conjugated as they stand.
const NOT_COMPOUNDS = new Set([
    'behave', 'belay', 'belie', // regular: behaved, belayed, belied
    'relay',                    // relayed (a message), not relaid
    'reprove',                  // reproved
    'retread',                  // retreaded (a tyre)
    'forgather',
    'beaver',                   // beavered: no compound of aver
]);
// A hyphenated verb ending in a particle (log-in, change-over) is a noun used as a verb; the
// package would conjugate the particle (log-ined): such verbs are left out.
const PARTICLES = ['in', 'up', 'out', 'on', 'off', 'down', 'over', 'back', 'away'];
// The verbs whose third person takes -es after their o; the others keep the package's -s
// (demos, solos, tangos). Compounds of go and do take it from their base.
const OES = new Set(['barricado', 'bastinado', 'buffalo', 'dado', 'ditto', 'echo', 'embargo',
                     'torpedo', 'veto']);

// ---------------------------------------------------------------------------------------

const VOWELS = 'aeiou';
const verbsInfo = helper.mergeVerbsData(irregular, gerunds);
const doubled = new Set(doubledList);

// The package's parts of a verb: [preterite, participle, -ing], null where it uses its rule.
// A listed -ing form that is not made on the verb (swap → swopping, trammel → tramelling,
// the spellings co-opting and taxying) belongs to another word: the rule's form is used.
function listedParts(verb, notes) {
    const info = verbsInfo[verb];
    if (!info) return [null, null, null];
    let ing = info[2];
    const stem = verb.replace(/ie$/, 'y').replace(/e$/, '');
    if (ing && !ing.startsWith(stem)) {
        if (notes) changed(notes, 'a listed -ing form of another word is not taken (the rules make it)',
                           verb, ing, '…');
        ing = null;
    }
    return [info[0], info[1], ing];
}

function isListed(verb) {
    return Boolean(irregular[verb] || gerunds[verb]);
}

// The base of a compound and its prefix (with the hyphen), or null.
function compoundOf(verb) {
    if (NOT_COMPOUNDS.has(verb) || isListed(verb)) return null;
    const hyphen = verb.lastIndexOf('-');
    if (hyphen > 0) {
        const base = verb.slice(hyphen + 1);
        if (base === 'be' || base === 'have' || base in MODALS) return null;
        if (isListed(base) || oneSyllableDoubling(base) || OES.has(base))
            return { prefix: verb.slice(0, hyphen + 1), base };
        return null;
    }
    let best = null;
    for (const prefix of PREFIXES) {
        if (!verb.startsWith(prefix)) continue;
        const base = verb.slice(prefix.length);
        if (base === 'be' || base === 'have' || base in MODALS) continue;
        if (!isListed(base) && base !== 'go' && base !== 'do' && !OES.has(base)) continue;
        if (!best || prefix.length > best.prefix.length) best = { prefix, base };
    }
    return best;
}

// A verb of one syllable ending in one vowel and one consonant doubles it: blog, grok. The
// u of qu and a leading y are no vowels (quit, yap).
function oneSyllableDoubling(verb) {
    const word = verb.replace(/^(s?)qu/, '$1q').replace(/^y/, 'j');
    return /^[^aeiouy]*[aeiouy][bcdfgklmnprstvz]$/.test(word);
}

function changed(notes, why, verb, from, to) {
    if (!notes.has(why)) notes.set(why, []);
    notes.get(why).push(`${verb}: ${from} → ${to}`);
}

// The parts of a verb that is no compound, mended as the header says. notes collects what
// changed, by rule.
function simpleParts(verb, notes) {
    let [preterite, participle, ing] = listedParts(verb, notes);
    const last = verb.slice(-1);
    // The package's build let its list of doubled consonants overwrite these.
    if (doubled.has(verb) && irregularAsListed[verb]) {
        const [p, pp] = irregularAsListed[verb][0];
        if (p !== preterite || pp !== participle)
            changed(notes, 'irregular forms restored from the package\'s own list', verb,
                    `${preterite}, ${participle}`, `${p}, ${pp}`);
        preterite = p;
        participle = pp;
    }
    const doubledEd = verb + last + 'ed';
    const doubledIng = verb + last + 'ing';
    if (!preterite && ing === doubledIng) {
        changed(notes, 'doubled before -ed as before -ing (the package lists the -ing form)',
                verb, helper.getConjugation(null, verb, 'SIMPLE_PAST', 2), doubledEd);
        preterite = participle = doubledEd;
    } else if (!ing && preterite === doubledEd) {
        changed(notes, 'doubled before -ing as before -ed (the package lists the preterite)',
                verb, helper.getIngPart(null, verb), doubledIng);
        ing = doubledIng;
    } else if (!preterite && ing === verb + 'king') {
        changed(notes, 'c takes k before -ed as before -ing (the package lists the -ing form)',
                verb, helper.getConjugation(null, verb, 'SIMPLE_PAST', 2), verb + 'ked');
        preterite = participle = verb + 'ked';
    } else if (!preterite && !ing && /[aeiou]c$/.test(verb)) {
        changed(notes, 'vowel + c takes k before -ed and -ing', verb,
                helper.getIngPart(null, verb), verb + 'king');
        preterite = participle = verb + 'ked';
        ing = verb + 'king';
    } else if (!preterite && !ing && oneSyllableDoubling(verb)) {
        changed(notes, 'a one-syllable verb doubles its last consonant after one vowel', verb,
                helper.getIngPart(null, verb), doubledIng);
        preterite = participle = doubledEd;
        ing = doubledIng;
    }
    if (!ing && /ue$/.test(verb)) {
        changed(notes, 'a final -ue drops its e before -ing', verb, helper.getIngPart(null, verb),
                verb.slice(0, -1) + 'ing');
        ing = verb.slice(0, -1) + 'ing';
    }
    return [preterite, participle, ing];
}

// The third person singular, mended.
function thirdPerson(verb, info, notes) {
    const form = helper.getConjugation(info, verb, 'PRESENT', 2);
    let right = form;
    if (/[^s]s$|z$/.test(verb)) {
        // Doubled before -es as before -ed: quizzes, gasses.
        const [preterite] = info[verb] || [];
        right = preterite === verb + verb.slice(-1) + 'ed' ? verb + verb.slice(-1) + 'es' : verb + 'es';
    } else if (OES.has(verb)) {
        right = verb + 'es';
    }
    if (right !== form) changed(notes, 'the third person of -s, -z and the -oes verbs takes -es', verb, form, right);
    return right;
}

// The forms of a verb: map "tense/line" → form.
function forms(verb, notes) {
    const cells = new Map();
    if (verb in MODALS) {
        cells.set('2/1', helper.getConjugation(null, verb, 'PRESENT', 0));
        cells.set('2/2', helper.getConjugation(null, verb, 'PRESENT', 2));
        cells.set('3/1', MODALS[verb] || verb);
        return cells;
    }
    let info;
    let third;
    const compound = compoundOf(verb);
    if (compound) {
        const { prefix, base } = compound;
        const baseInfo = { [base]: simpleParts(base, new Map()) };
        const [p, pp, ing] = baseInfo[base];
        const get = (tense) => helper.getConjugation(baseInfo, base, tense, 2);
        info = { [verb]: [prefix + (p || get('SIMPLE_PAST')), prefix + (pp || get('PARTICIPLE_PAST')),
                          prefix + (ing || get('PARTICIPLE_PRESENT'))] };
        third = prefix + thirdPerson(base, baseInfo, new Map());
        const own = helper.getConjugation(verbsInfo, verb, 'SIMPLE_PAST', 2);
        const ownIng = helper.getIngPart(verbsInfo, verb);
        const ownThird = helper.getConjugation(null, verb, 'PRESENT', 2);
        if (own !== info[verb][0] || ownIng !== info[verb][2] || ownThird !== third)
            changed(notes, `compounds conjugated as their base`, verb,
                    `${ownThird}, ${own}, ${ownIng}`, `${third}, ${info[verb][0]}, ${info[verb][2]}`);
    } else {
        info = { [verb]: simpleParts(verb, notes) };
        third = thirdPerson(verb, info, notes);
    }
    const put = (cell, tense, person) => cells.set(cell, helper.getConjugation(info, verb, tense, person));
    const persons = verb === 'be' || verb === 'have' ? [0, 1, 2, 3, 5] : null;
    if (persons) {
        persons.forEach((p, i) => put(`2/${i + 1}`, 'PRESENT', p));
        if (verb === 'be') persons.forEach((p, i) => put(`3/${i + 1}`, 'SIMPLE_PAST', p));
        else put('3/1', 'SIMPLE_PAST', 0);
    } else {
        put('2/1', 'PRESENT', 0);
        cells.set('2/2', third);
        put('3/1', 'SIMPLE_PAST', 2);
    }
    put('4/1', 'PERFECT_PRESENT', 0);
    put('4/2', 'PERFECT_PRESENT', 2);
    put('5/1', 'PERFECT_PAST', 0);
    put('6/1', 'PROGRESSIVE_PAST', 0);
    put('6/2', 'PROGRESSIVE_PAST', 1);
    put('7/1', 'PROGRESSIVE_PRESENT', 0);
    put('7/2', 'PROGRESSIVE_PRESENT', 2);
    put('7/3', 'PROGRESSIVE_PRESENT', 1);
    put('8/1', 'SIMPLE_FUTURE', 0);
    put('9/1', 'PERFECT_FUTURE', 0);
    put('10/1', 'PROGRESSIVE_FUTURE', 0);
    return cells;
}

// The irregular verb of the package that a verb conjugated by the regular rule ends in
// (ghostwrite), or null. Verbs of one to three letters are left aside: they end too many
// regular verbs (ascribe, treat, delay); so are rise and arise (-ise: authorise).
const SUFFIX_LIKE = new Set(['rise', 'arise']);
function irregularEnding(verb) {
    if (irregular[verb] || compoundOf(verb)) return null;
    let best = null;
    for (const known of Object.keys(irregularAsListed))
        if (known.length >= 4 && !SUFFIX_LIKE.has(known) && verb.length >= known.length + 2 && verb.endsWith(known) &&
            (!best || known.length > best.length))
            best = known;
    return best;
}

// ---------------------------------------------------------------------------------------
// The verbs of the dictionaries.

function run(orvanda, args) {
    return execFileSync(orvanda, args, { encoding: 'utf8', maxBuffer: 1 << 30 });
}

function moduleFiles(items) {
    const files = [];
    for (const item of items) {
        if (fs.statSync(item).isDirectory()) {
            for (const name of fs.readdirSync(item).sort())
                if (name.endsWith('.ovd')) files.push(path.join(item, name));
        } else {
            files.push(item);
            // The builder splits a large database: NAME.ovd goes on in NAME-2.ovd, NAME-3.ovd...
            const stem = item.replace(/\.ovd$/, '');
            for (let n = 2; fs.existsSync(`${stem}-${n}.ovd`); ++n) files.push(`${stem}-${n}.ovd`);
        }
    }
    return [...new Set(files)];
}

// The side (0 left, 1 right) that holds English in a module with English on one side (a
// definitions module: its headwords), or -1 (a thesaurus has no part-of-speech notes).
function englishSide(orvanda, file) {
    const m = /languages:\s*(\d+)\s+\S+,\s*(\d+)/.exec(run(orvanda, ['info', file]));
    if (!m) return -1;
    const a = Number(m[1]);
    const b = Number(m[2]);
    if (a === ENGLISH) return 0;
    if (b === ENGLISH && a !== 0) return 1;
    return -1;
}

// The infinitive a dictionary text marked as a verb stands for, or null: "1 abate" (a
// numbered sense), "to abandon sth." (the infinitive and its object).
function infinitive(text) {
    const word = text.replace(/^\d+\s+/, '').replace(/^to\s+/, '')
        .replace(/\s+(sth\.|sb\.|sb\.\/sth\.|sth\.\/sb\.|oneself)$/, '').trim();
    return /^[a-z]+(-[a-z]+)*$/.test(word) ? word : null;
}

function dictionaryVerbs(orvanda, items, report) {
    const verbs = new Set();
    for (const file of moduleFiles(items)) {
        const side = englishSide(orvanda, file);
        if (side < 0) continue;
        let found = 0;
        for (const line of run(orvanda, ['export', '--encoding', 'utf-8', file]).split('\n')) {
            const m = /^(.*?) (=>=|=<=|=) (.*)$/.exec(line);
            if (!m) continue;
            const text = side === 0 ? m[1] : m[3];
            const note = /\s*\[([^\]]*)\]$/.exec(text);
            if (!note || note[1] !== 'v.') continue;
            const verb = infinitive(text.slice(0, note.index));
            if (verb && !verbs.has(verb)) {
                verbs.add(verb);
                ++found;
            }
        }
        report.push(`  ${path.basename(file)}: ${found} new verbs`);
    }
    return verbs;
}

// ---------------------------------------------------------------------------------------

function main(argv) {
    const opts = { items: [] };
    for (let i = 0; i < argv.length; ++i) {
        const a = argv[i];
        if (a === '--orvanda' || a === '--out' || a === '--report') opts[a.slice(2)] = argv[++i];
        else opts.items.push(a);
    }
    if (!opts.orvanda || !opts.out || opts.items.length === 0) {
        process.stderr.write('usage: english-source.js --orvanda PATH --out FILE [--report FILE] DICTIONARY...\n');
        return 2;
    }

    const report = ['English source: english-verbs-helper with english-verbs-irregular and ' +
                    'english-verbs-gerunds over the verbs of our English dictionaries', ''];
    report.push('Dictionaries:');
    const found = dictionaryVerbs(opts.orvanda, opts.items, report);
    report.push(`Verbs marked as verbs: ${found.size}`);
    const added = Object.keys(MODALS).filter((m) => !found.has(m));
    for (const m of added) found.add(m);
    report.push(`Modal verbs of the package that the dictionaries do not mark, added: ${added.length}` +
                (added.length ? ` (${added.join(', ')})` : ''), '');
    const verbs = [...found].sort();

    const notes = new Map();
    const review = [];
    const leftOut = [];
    const lines = [];
    for (const verb of verbs) {
        const particle = PARTICLES.find((p) => verb.endsWith('-' + p));
        if (particle) {
            leftOut.push(`${verb} (ends in the particle ${particle})`);
            continue;
        }
        for (const [cell, form] of forms(verb, notes)) {
            const [tense, line] = cell.split('/');
            lines.push(`${verb}\t${tense}\t${line}\t${form}\n`);
        }
        const known = irregularEnding(verb);
        if (known) review.push(`${verb} (${known}: ${irregularAsListed[known][0].join(', ')})`);
    }
    fs.writeFileSync(opts.out, '# English paradigms: infinitive, tense, line, form\n' + lines.join(''));

    report.push(`Verbs written to the paradigm file: ${verbs.length - leftOut.length}`);
    const section = (title, list) => {
        report.push('', `${title}: ${list.length}`);
        for (const item of list) report.push(`  ${item}`);
    };
    section('Modal verbs (present and past only)', Object.keys(MODALS).map(
        (m) => `${m}: ${MODALS[m] || m}` + (verbsInfo[m] ? ` (not the package's ${verbsInfo[m][0]})` : '')));
    for (const [why, list] of notes) section(`Mended: ${why}`, list);
    section('Left out', leftOut);
    section('Written, for review: conjugated by the package\'s regular rule, ending in an irregular verb', review);
    const text = report.join('\n') + '\n';
    if (opts.report) fs.writeFileSync(opts.report, text);
    else process.stdout.write(text);
    return 0;
}

process.exitCode = main(process.argv.slice(2));
