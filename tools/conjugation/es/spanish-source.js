#!/usr/bin/env node
// The Spanish paradigm file of the conjugation generator: every verb that our Spanish
// dictionaries mark as a verb, conjugated by the spanish-verbs package, one form per line
// in our tense and person numbers:
//
//   infinitive <TAB> tense <TAB> person <TAB> form
//
// Tenses: 2 present, 3 imperfect, 4 future, 5 preterite, 6 present subjunctive, 7 and 8
// imperfect subjunctive in -ra and -se, 9 future subjunctive, 10 conditional, 11
// imperative (person 1 is "-"), 12 past participle (person 1). The package has no gerund,
// so tense 13 is not written and the generator has nothing to compare it with.
//
// The package conjugates any string by its regular rule and knows only the irregular verbs
// it lists. What this script adds to its answers, each counted and listed in the report
// (docs/CONJUGATION.md tells why):
//  - compounds of a verb the package lists are conjugated as that verb with the prefix
//    (COMPOUNDS), so that contener is not conjugated like comer;
//  - where Spanish makes two forms one and the package lists one of them but makes the
//    other by its rule, the listed one wins (agree): vendré from its vendría;
//  - plain typos in the package's table of irregular forms are corrected (ERRATA);
//  - a verb whose forms the package's rules cannot make is left out: every verb of a
//    family that is irregular throughout (FAMILIES: construir, vencer, coger) and the
//    irregular verbs of the other families (IRREGULAR: pensar, enviar); a verb that ends in
//    one of the latter (compensar) is written and listed for review;
//  - but a verb that its regular rule gets wrong only by a stem change it does not make
//    (pensar: penso for pienso) is written, each form marked "lacks e>ie" (the change's
//    name): the generator checks that a model makes exactly that change and nothing else.
//
// Usage: node spanish-source.js --orvanda PATH --out FILE [--report FILE] DICTIONARY...
// A DICTIONARY is a module file or a folder of them; the modules with Spanish on one side
// of a bilingual pair are read (through `orvanda info` and `orvanda export`).

'use strict';

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

const spanishVerbs = require('spanish-verbs');
const { inflect } = require('spanish-verbs/dist/inflect');
const { exceptions } = require('spanish-verbs/dist/exceptions');
const { verbsOUE } = require('spanish-verbs/dist/verbsOUE');

const SPANISH = 3;

// ---------------------------------------------------------------------------------------
// Rules, written to be read and corrected.

// Compounds: a verb made of a prefix and one of these roots is conjugated as the base verb
// (one the package lists) with its prefix in place of the base's. prefixes: ANY allows any
// prefix; otherwise the prefixes the family really has (abrogar is no compound of rogar).
const ANY = null;
const COMPOUNDS = [
    { root: 'tener', base: 'tener', prefixes: ANY },
    { root: 'poner', base: 'poner', prefixes: ANY },
    { root: 'venir', base: 'venir', prefixes: ANY },
    { root: 'hacer', base: 'hacer', prefixes: ANY },
    { root: 'ducir', base: 'conducir', prefixes: ANY },
    // bendecir and maldecir keep -decido, -deciré and -dice: not on decir's pattern.
    { root: 'decir', base: 'decir', prefixes: ['contra', 'des', 'pre'],
      // The compounds' tú imperative is predice, not predí.
      imperative: 'dice' },
    { root: 'ver', base: 'ver', prefixes: ['pre', 'entre'] },
    { root: 'seguir', base: 'seguir', prefixes: ['con', 'per', 'pro'] },
    { root: 'querer', base: 'querer', prefixes: ['bien', 'mal'] },
    { root: 'volver', base: 'volver', prefixes: ['de', 'en', 're', 'desen'] },
    { root: 'abrir', base: 'abrir', prefixes: ['re', 'entre'] },
    { root: 'cubrir', base: 'cubrir', prefixes: ['des', 'en', 're', 'redes'] },
    // describir, inscribir, suscribir, transcribir...: escrito gives descrito.
    { root: 'cribir', base: 'escribir', prefixes: ANY },
    { root: 'morir', base: 'morir', prefixes: ['pre'] },
    { root: 'creer', base: 'creer', prefixes: ['des'] },
    // Compounds of the package's o → ue verbs. Its rule changes the stem's first o, which
    // is the wrong one in conmover or consolar; as compounds they come out right.
    { root: 'probar', base: 'probar', prefixes: ['com', 're'] },
    { root: 'aprobar', base: 'aprobar', prefixes: ['des'] },
    { root: 'volar', base: 'volar', prefixes: ['sobre', 're'] },
    { root: 'mover', base: 'mover', prefixes: ['con', 'pro', 're'] },
    { root: 'contar', base: 'contar', prefixes: ['des', 're'] },
    { root: 'costar', base: 'costar', prefixes: ['re'] },
    { root: 'solar', base: 'solar', prefixes: ['con', 'de'] },
    { root: 'sonar', base: 'sonar', prefixes: ['a', 'con', 'di', 're', 'mal'] },
    { root: 'poblar', base: 'poblar', prefixes: ['des', 're'] },
    { root: 'torcer', base: 'torcer', prefixes: ['con', 'des', 're'] },
    { root: 'cocer', base: 'cocer', prefixes: ['es', 're'] },
    { root: 'forzar', base: 'forzar', prefixes: ['es', 're'] },
    { root: 'colgar', base: 'colgar', prefixes: ['des'] },
    { root: 'doler', base: 'doler', prefixes: ['con'] },
    { root: 'moler', base: 'moler', prefixes: ['de', 're'] },
    { root: 'morder', base: 'morder', prefixes: ['re'] },
    { root: 'mostrar', base: 'mostrar', prefixes: ['de'] },
    { root: 'acordar', base: 'acordar', prefixes: ['des'] },
    { root: 'tronar', base: 'tronar', prefixes: ['a'] },
    { root: 'soldar', base: 'soldar', prefixes: ['de', 'des'] },
    { root: 'volcar', base: 'volcar', prefixes: ['re'] },
    { root: 'colar', base: 'colar', prefixes: ['re', 'tras'] },
];

// Plain typos in the package's table of irregular forms: verb, tense, person, as the
// package writes it, as it should be. Compounds take the corrected forms of their base.
const ERRATA = [
    ['ser', 7, 5, 'fuéramos', 'fuerais'],
    ['hacer', 6, 4, 'tengamos', 'hagamos'],
    ['hacer', 6, 5, 'tengáis', 'hagáis'],
    ['hacer', 6, 6, 'tengan', 'hagan'],
    ['creer', 5, 2, 'creiste', 'creíste'],
    ['creer', 5, 4, 'creimos', 'creímos'],
    ['creer', 5, 5, 'creisteis', 'creísteis'],
    ['creer', 12, 1, 'creido', 'creído'],
];

// Families by infinitive ending in which every verb is irregular: a verb the package
// conjugates by its regular rule is left out, its forms are known to be wrong; so is one
// of its o → ue list, unless the family's irregularity is that o → ue (byOUE). The first
// ending that matches decides; 'not' lists endings that leave the family, 'after' asks for
// a consonant before the ending.
const FAMILIES = [
    { ending: 'güir', what: 'argüir: arguyo' },
    { ending: 'guir', what: 'seguir, distinguir: sigo, distingo' },
    { ending: 'quir', what: 'delinquir: delinco' },
    { ending: 'uir', what: 'huir, construir: construyo' },
    { ending: 'tener', what: 'tener' },
    { ending: 'poner', what: 'poner' },
    { ending: 'venir', what: 'venir' },
    { ending: 'decir', what: 'decir, bendecir' },
    { ending: 'ducir', what: 'conducir' },
    { ending: 'acer', what: 'hacer, nacer, yacer: hago, nazco' },
    { ending: 'aer', what: 'traer, caer: traigo, cayó' },
    { ending: 'oer', what: 'roer: royó' },
    { ending: 'eer', what: 'leer: leyó' },
    { ending: 'valer', what: 'valer: valgo' },
    { ending: 'salir', what: 'salir: salgo' },
    { ending: 'olver', what: 'volver: vuelto' },
    { ending: 'oler', what: 'oler, doler: huele, duele', byOUE: true, lacks: 'o>ue' },
    { ending: 'over', what: 'mover, llover: mueve', byOUE: true, lacks: 'o>ue' },
    { ending: 'order', what: 'morder: muerde', byOUE: true, lacks: 'o>ue' },
    { ending: 'ír', what: 'oír, reír' },
    { ending: 'eir', what: 'freir, the old spelling of freír' },
    { ending: 'quirir', what: 'adquirir: adquiero' },
    { ending: 'ñir', what: 'teñir, gruñir: gruñó' },
    { ending: 'llir', what: 'bullir: bulló' },
    { ending: 'ñer', what: 'tañer: tañó' },
    { ending: 'edir', what: 'pedir: pido', not: ['gredir'], lacks: 'e>i' },
    { ending: 'etir', what: 'repetir: repito', lacks: 'e>i' },
    { ending: 'estir', what: 'vestir: visto', lacks: 'e>i' },
    { ending: 'ervir', what: 'servir: sirvo', lacks: 'e>i' },
    { ending: 'erir', what: 'herir: hiero', lacks: 'e>ie e>i' },
    { ending: 'entir', what: 'sentir: siento', lacks: 'e>ie e>i' },
    { ending: 'ertir', what: 'convertir: convierto', lacks: 'e>ie e>i' },
    { ending: 'ernir', what: 'discernir: discierno', lacks: 'e>ie' },
    { ending: 'endir', what: 'rendir: rindo', lacks: 'e>i' },
    { ending: 'emir', what: 'gemir: gimo', lacks: 'e>i' },
    { ending: 'ebir', what: 'concebir: concibo', lacks: 'e>i' },
    { ending: 'ormir', what: 'dormir: durmió', lacks: 'o>ue o>u' },
    { ending: 'orir', what: 'morir: murió' },
    { ending: 'ger', what: 'coger: cojo' },
    { ending: 'gir', what: 'dirigir: dirijo' },
    { ending: 'guar', what: 'averiguar: averigüé' },
    { ending: 'uar', what: 'actuar: actúo', not: ['cuar'], lacks: 'accent' },
    { ending: 'grafiar', what: 'fotografiar: fotografío', lacks: 'accent' },
    { ending: 'aizar', what: 'enraizar: enraízo', lacks: 'accent' },
    { ending: 'eizar', what: 'europeizar: europeízo', lacks: 'accent' },
    { ending: 'cer', what: 'vencer, torcer: venzo', after: 'consonant' },
    { ending: 'cir', what: 'esparcir: esparzo', after: 'consonant' },
];

// Irregular verbs of the families that also hold regular verbs, with what makes them
// irregular. The package conjugating one of these by its regular rule is plainly wrong:
// the verb is left out. A verb that ends in one of them (compensar, recalentar) may be its
// compound or a regular verb: it is written and listed for review.
const IRREGULAR = {
    'e → ie': ['acertar', 'acrecentar', 'alentar', 'apacentar', 'apretar', 'arrendar',
               'asentar', 'atravesar', 'aventar', 'calentar', 'cegar', 'cerrar', 'comenzar',
               'concertar', 'confesar', 'dentar', 'desterrar', 'despertar', 'empedrar',
               'empezar', 'encomendar', 'enmendar', 'ensangrentar', 'enterrar', 'escarmentar',
               'fregar', 'gobernar', 'helar', 'herrar', 'invernar', 'manifestar', 'mentar',
               'merendar', 'negar', 'nevar', 'pensar', 'plegar', 'quebrar', 'recomendar',
               'regar', 'remendar', 'restregar', 'reventar', 'segar', 'sembrar', 'sentar',
               'serrar', 'sosegar', 'temblar', 'tentar', 'tropezar', 'ascender', 'atender',
               'cerner', 'condescender', 'defender', 'descender', 'encender', 'entender',
               'extender', 'heder', 'hender', 'perder', 'tender', 'trascender', 'verter'],
    'e → ye': ['errar'],
    'o → ue': ['acordar', 'acostar', 'almorzar', 'amolar', 'apostar', 'aprobar',
               'colar', 'colgar', 'comprobar', 'concordar', 'consolar', 'contar', 'costar',
               'demostrar', 'desollar', 'encontrar', 'engrosar', 'esforzar', 'forzar',
               'holgar', 'mostrar', 'poblar', 'probar', 'recordar', 'renovar',
               'resollar', 'rodar', 'rogar', 'soldar', 'soltar', 'sonar', 'soñar', 'tostar',
               'trocar', 'tronar', 'volar', 'volcar', 'cocer', 'torcer'],
    'u → ue': ['jugar'],
    // Of the -ervir family, whose other verbs go as servir: hiervo, hirvió.
    'e → ie and e → i': ['hervir'],
    // The package's o → ue list holds these two, which it cannot spell: deguello, desueso.
    'o → üe': ['degollar', 'agorar', 'avergonzar', 'regoldar'],
    'o → hue': ['desosar', 'oler'],
    'accent on i or u': ['aliar', 'ampliar', 'ansiar', 'arriar', 'ataviar', 'averiar', 'chirriar',
                         'confiar', 'contrariar', 'criar', 'desafiar', 'desconfiar', 'desviar',
                         'enfriar', 'enviar', 'espiar', 'esquiar', 'expiar', 'extraviar', 'fiar',
                         'fotografiar', 'guiar', 'hastiar', 'liar', 'piar', 'porfiar', 'resfriar',
                         'rociar', 'vaciar', 'variar', 'acentuar', 'actuar', 'atenuar', 'continuar',
                         'devaluar', 'efectuar', 'evaluar', 'exceptuar', 'fluctuar', 'graduar',
                         'habituar', 'insinuar', 'perpetuar', 'puntuar', 'situar', 'tatuar',
                         'valuar', 'aislar', 'aunar', 'aullar', 'ahijar', 'ahumar', 'maullar',
                         'prohibir', 'cohibir', 'rehusar', 'reunir'],
    'stem in -uv-': ['andar', 'desandar'],
    'c → z, not zc': ['mecer'],
    'quepo, cupe': ['caber'],
    'asgo': ['asir'],
};
// The stem changes (the generator's names) that the package's regular rule does not make
// in the verbs of a kind of IRREGULAR or a family of FAMILIES (lacks): their forms are
// written marked with them, and the generator takes a model that makes exactly these
// changes and differs from them nowhere else. A family whose verbs have other irregular
// forms too (-olver: vuelto, -orir: muerto) has none and stays left out.
const IRREGULAR_LACKS = {
    'e → ie': 'e>ie', 'e → ye': 'e>ye', 'o → ue': 'o>ue', 'u → ue': 'u>ue', 'o → üe': 'o>üe',
    'o → hue': 'o>hue', 'accent on i or u': 'accent', 'e → ie and e → i': 'e>ie e>i',
};
const IRREGULAR_VERBS = new Map();
for (const [what, list] of Object.entries(IRREGULAR))
    for (const verb of list) IRREGULAR_VERBS.set(verb, what);
// What the package's o → ue list cannot make: these stay out even when it lists the verb.
const BEYOND_OUE = new Set(['o → üe', 'o → hue']);

function irregularEnding(verb) {
    let best = null;
    for (const known of IRREGULAR_VERBS.keys())
        if (verb.length > known.length && verb.endsWith(known) && (!best || known.length > best.length))
            best = known;
    return best;
}

// ---------------------------------------------------------------------------------------

const VOWELS = 'aeiouáéíóúü';
const STRONG = 'aeo';
const ACCENTED = { a: 'á', e: 'é', i: 'í', o: 'ó', u: 'ú' };

function closedFamily(verb) {
    for (const f of FAMILIES) {
        if (!verb.endsWith(f.ending)) continue;
        if (f.not && f.not.some((n) => verb.endsWith(n))) continue;
        if (f.after === 'consonant') {
            const before = verb[verb.length - f.ending.length - 1];
            if (before === undefined || VOWELS.includes(before)) continue;
        }
        return f;
    }
    return null;
}

// Number of syllables of a plain lower-case word (two strong vowels side by side split).
function syllables(word) {
    let n = 0;
    for (let i = 0; i < word.length;) {
        if (!VOWELS.includes(word[i])) {
            ++i;
            continue;
        }
        ++n;
        let j = i + 1;
        while (j < word.length && VOWELS.includes(word[j]) &&
               !(STRONG.includes(word[j - 1]) && STRONG.includes(word[j])))
            ++j;
        i = j;
    }
    return n;
}

// A one-syllable form of the base stressed in the compound takes the written accent when
// it ends in a vowel, n or s: ten → contén, ves → prevés, vio → previó.
function compoundForm(prefix, form) {
    if (form === '-' || /[áéíóú]/.test(form) || syllables(form) !== 1 || !/[aeiouns]$/.test(form))
        return prefix + form;
    let at = -1;
    for (let i = 0; i < form.length; ++i) {
        if (STRONG.includes(form[i])) {
            at = i;
            break;
        }
        if ('iu'.includes(form[i])) at = i;
    }
    return prefix + form.slice(0, at) + ACCENTED[form[at]] + form.slice(at + 1);
}

const PERSONS = [['first', 'singular'], ['second', 'singular'], ['third', 'singular'],
                 ['first', 'plural'], ['second', 'plural'], ['third', 'plural']];
const TENSES = [
    [2, 'INDICATIVE_PRESENT'], [3, 'INDICATIVE_IMPERFECT'], [4, 'INDICATIVE_FUTURE'],
    [5, 'INDICATIVE_PRETERITE'], [6, 'SUBJUNCTIVE_PRESENT'], [7, 'SUBJUNCTIVE_IMPERFECT_RA'],
    [8, 'SUBJUNCTIVE_IMPERFECT_SE'], [9, 'SUBJUNCTIVE_FUTURE'], [10, 'CONDITIONAL_PRESENT'],
];
const FUTURE_ENDINGS = ['é', 'ás', 'á', 'emos', 'éis', 'án'];
const CONDITIONAL_ENDINGS = ['ía', 'ías', 'ía', 'íamos', 'íais', 'ían'];

// The form the package's table of irregular forms lists for the verb, or undefined when
// the package makes it by its rule.
function listed(verb, mood, tense, person) {
    const [who, number] = PERSONS[person - 1];
    const forms = exceptions[verb] && exceptions[verb][mood] && exceptions[verb][mood][tense];
    return forms && forms[number] ? forms[number][who] : undefined;
}

function swapEnding(form, from, to) {
    return form.endsWith(from) ? form.slice(0, form.length - from.length) + to : form;
}

// Where Spanish makes two of the package's forms one and the same and the package lists
// one of them but makes the other by its rule, the listed one wins. notes collects what
// changed.
function agree(verb, forms, notes) {
    const changed = new Map(); // why → cells and one example
    const set = (cell, form, why) => {
        if (forms.get(cell) === form) return;
        if (!changed.has(why)) changed.set(why, { cells: [], example: `${forms.get(cell)} → ${form}` });
        changed.get(why).cells.push(cell);
        forms.set(cell, form);
    };
    const oue = verbsOUE.includes(verb);
    for (let p = 1; p <= 6; ++p) {
        // Future and conditional share their stem: vendré, vendría. The package's o → ue
        // rule also fires in the conditional (recuerdaría), never in the future.
        const future = listed(verb, 'indicative', 'future', p);
        const conditional = listed(verb, 'conditional', 'present', p);
        const toConditional = (f) => swapEnding(f, FUTURE_ENDINGS[p - 1], CONDITIONAL_ENDINGS[p - 1]);
        const toFuture = (c) => swapEnding(c, CONDITIONAL_ENDINGS[p - 1], FUTURE_ENDINGS[p - 1]);
        if (future && !conditional) set(`10/${p}`, toConditional(future), 'as its listed future');
        else if (conditional && !future) set(`4/${p}`, toFuture(conditional), 'as its listed conditional');
        else if (!future && !conditional && oue) set(`10/${p}`, toConditional(forms.get(`4/${p}`)), 'as its future');
        // The present subjunctive is the negative imperative, and the imperative of usted,
        // nosotros and ustedes: seguir lists sigamos there but not in the subjunctive.
        if (p >= 2 && !listed(verb, 'subjunctive', 'present', p)) {
            const negative = listed(verb, 'imperative', 'negative', p);
            if (negative) set(`6/${p}`, negative, 'as its listed negative imperative');
        }
        if ((p === 3 || p === 4 || p === 6) && !listed(verb, 'imperative', 'affirmative', p)) {
            const subjunctive = listed(verb, 'subjunctive', 'present', p);
            if (subjunctive) set(`11/${p}`, subjunctive, 'as its listed subjunctive');
        }
    }
    for (const [why, { cells, example }] of changed)
        notes.push(`${verb} ${cells.join(' ')} ${why} (${example})`);
}

// The package's forms of a verb as a map "tense/person" → form, its inconsistencies and
// typos mended (see agree and ERRATA; notes and errata collect them). null when it cannot
// conjugate the verb (it gives the infinitive back for an ending it does not know).
function packageForms(verb, notes, errata) {
    const forms = new Map();
    for (const [tense, name] of TENSES) {
        for (let p = 0; p < 6; ++p) forms.set(`${tense}/${p + 1}`, spanishVerbs.getConjugation(verb, name, p));
    }
    if (forms.get('2/1') === verb) return null;
    forms.set('11/1', '-');
    for (let p = 1; p < 6; ++p) {
        const [person, number] = PERSONS[p];
        forms.set(`11/${p + 1}`, inflect(verb, { person, number, mood: 'imperative',
                                               positivity: 'affirmative', style: 'castillano' }));
    }
    // The participle comes with the perfect: "he hablado".
    const perfect = spanishVerbs.getConjugation(verb, 'INDICATIVE_PERFECT', 0);
    forms.set('12/1', perfect.slice(perfect.indexOf(' ') + 1));

    agree(verb, forms, notes);
    for (const [v, tense, person, wrong, right] of ERRATA) {
        const cell = `${tense}/${person}`;
        if (v === verb && forms.get(cell) === wrong) {
            forms.set(cell, right);
            errata.push(`${verb} ${cell}: ${wrong} → ${right}`);
        }
    }
    return forms;
}

function findCompound(verb) {
    if (exceptions[verb]) return null; // the package lists the verb itself
    let best = null;
    for (const c of COMPOUNDS) {
        if (!verb.endsWith(c.root) || verb === c.root) continue;
        const prefix = verb.slice(0, verb.length - c.root.length);
        if (c.prefixes && !c.prefixes.includes(prefix)) continue;
        if (!best || c.root.length > best.rule.root.length) best = { rule: c, prefix };
    }
    return best;
}

// Whether the package conjugates the verb by its regular rule alone: it lists it neither
// in its table of irregular forms nor in its o → ue list.
function byRule(verb) {
    return !exceptions[verb] && !verbsOUE.includes(verb);
}

// Why the package's forms of a verb (not a compound) are known to be wrong, or null: its
// regular rule, or its o → ue rule where the verb needs more, cannot make them. lacks:
// the stem changes its rules left out, when they are all it misses (see IRREGULAR_LACKS);
// the verb's own kind in IRREGULAR goes before its family (oler). Of a verb of its o → ue
// list only the changes beyond o → ue can be missing (dormir: duermo but dormió).
function knownWrong(verb) {
    if (exceptions[verb]) return null;
    const rule = byRule(verb);
    const f = closedFamily(verb);
    const what = IRREGULAR_VERBS.get(verb);
    const changes = what ? IRREGULAR_LACKS[what] : f && f.lacks;
    const beyondOUE = changes && changes.split(' ').includes('o>ue') && changes !== 'o>ue';
    const lacks = changes && (rule || (!what && beyondOUE)) ? changes : null;
    if (f && (rule || !f.byOUE)) return { what: f.what, lacks };
    if (what && (rule || BEYOND_OUE.has(what))) return { what, lacks };
    return null;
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
        }
    }
    return files;
}

// The side (0 left, 1 right) that holds Spanish in a bilingual module, or -1.
function spanishSide(orvanda, file) {
    const m = /languages:\s*(\d+)\s+\S+,\s*(\d+)/.exec(run(orvanda, ['info', file]));
    if (!m) return -1;
    const a = Number(m[1]);
    const b = Number(m[2]);
    if (a === 0 || b === 0 || a === b) return -1;
    return a === SPANISH ? 0 : b === SPANISH ? 1 : -1;
}

// The infinitive a dictionary text marked as a verb stands for, or null: "1 abatir"
// (a numbered sense), "abstenerse" (the reflexive, conjugated as abstener).
// Words of other languages that slipped into the Spanish side (obéir, diffamer) are
// left out by spelling: an infinitive has no written accent but that of -ír, and none of
// the letter pairs of NOT_SPANISH.
const NOT_SPANISH = /ff|ss|ph|th|ck|[áéíóú].*(ar|er|ir)$|[áéíóú].+ír$/
function infinitive(text) {
    const word = text.replace(/^\d+\s+/, '').trim();
    if (!/^[a-zñáéíóúü]+$/.test(word)) return null;
    const base = /(ar|er|ir|ír)se$/.test(word) ? word.slice(0, -2) : word;
    if (!/(ar|er|ir|ír)$/.test(base) || NOT_SPANISH.test(base)) return null;
    return base;
}

function dictionaryVerbs(orvanda, items, report) {
    const verbs = new Set();
    for (const file of moduleFiles(items)) {
        const side = spanishSide(orvanda, file);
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
    return [...verbs].sort();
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
        process.stderr.write('usage: spanish-source.js --orvanda PATH --out FILE [--report FILE] DICTIONARY...\n');
        return 2;
    }

    const report = ['Spanish source: the spanish-verbs package over the verbs of our Spanish dictionaries', ''];
    report.push('Dictionaries:');
    const verbs = dictionaryVerbs(opts.orvanda, opts.items, report);
    report.push(`Verbs marked as verbs: ${verbs.length}`, '');

    const lines = [];
    const compounds = [];
    const agreements = [];
    const errata = [];
    const unconjugated = [];
    const withheld = [];
    const lacking = [];
    const review = [];
    const known = new Map();
    const formsOf = (verb) => {
        if (!known.has(verb)) known.set(verb, packageForms(verb, agreements, errata));
        return known.get(verb);
    };

    for (const verb of verbs) {
        let forms;
        const compound = findCompound(verb);
        // A compound whose base the package gets wrong is as wrong as its base.
        const wrong = knownWrong(compound ? compound.rule.base : verb);
        let lacks = null;
        if (wrong && !compound && wrong.lacks) {
            lacks = wrong.lacks;
            lacking.push(`${verb} (${wrong.what}: lacks ${lacks})`);
        } else if (wrong) {
            withheld.push(compound ? `${verb} (as ${compound.rule.base}: ${wrong.what})` : `${verb} (${wrong.what})`);
            continue;
        }
        if (compound) {
            const { rule, prefix } = compound;
            const base = formsOf(rule.base);
            const basePrefix = rule.base.slice(0, rule.base.length - rule.root.length);
            forms = new Map();
            for (const [cell, form] of base) {
                if (form === '-') {
                    forms.set(cell, form);
                    continue;
                }
                const rest = form.startsWith(basePrefix) ? form.slice(basePrefix.length) : form;
                forms.set(cell, compoundForm(prefix, cell === '11/2' && rule.imperative ? rule.imperative : rest));
            }
            compounds.push(`${verb} (${prefix} + ${rule.base})`);
        } else {
            forms = formsOf(verb);
            if (!forms) {
                unconjugated.push(verb);
                continue;
            }
        }
        if (!compound && !lacks && byRule(verb)) {
            const known = irregularEnding(verb);
            if (known) review.push(`${verb} (${known}: ${IRREGULAR_VERBS.get(known)})`);
        }
        for (const [cell, form] of forms) {
            const [tense, person] = cell.split('/');
            // "-" (no imperative of yo) is no form that could lack a change.
            const mark = lacks && form !== '-' ? `\tlacks ${lacks}` : '';
            lines.push(`${verb}\t${tense}\t${person}\t${form}${mark}\n`);
        }
    }

    fs.writeFileSync(opts.out, lines.join(''));

    const verbsWritten = new Set(lines.map((l) => l.slice(0, l.indexOf('\t')))).size;
    report.push(`Verbs written to the paradigm file: ${verbsWritten}`);
    const section = (title, list) => {
        report.push('', `${title}: ${list.length}`);
        for (const item of list) report.push(`  ${item}`);
    };
    section('Compounds conjugated as their base verb', compounds);
    section('Forms made to agree with what the package lists (compounds follow their base)', agreements);
    section('Typos of the package corrected (compounds follow their base)', errata);
    section('Not conjugated by the package (it gives the infinitive back)', unconjugated);
    section('Written marked with the stem changes the package\'s regular rule lacks (the generator checks them)', lacking);
    section('Left out: irregular verbs whose forms the package\'s rules cannot make', withheld);
    section('Written, for review: conjugated by the package\'s regular rule, ending in an irregular verb', review);
    const text = report.join('\n') + '\n';
    if (opts.report) fs.writeFileSync(opts.report, text);
    else process.stdout.write(text);
    return 0;
}

process.exitCode = main(process.argv.slice(2));
