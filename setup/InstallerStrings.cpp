/*
 * Holds all of the installer's text as one compile-time table of id and string pairs, handed out
 * through InstallerStrings. Ids in the 10000s are untranslated: names, settings and key names, the
 * product subfolder, file names, the machine key path and the support address. Each later
 * thousand, 11000s through 16000s, holds one language. Every language group reuses the English
 * group's final digits: 002 to 007 for the six language names, 010 to 012 for the buttons, 013 for
 * the missing-script text, and 035 for the registry message.
 */
#include "setup/InstallerStrings.h"

namespace ov {

namespace {

// The registry failure message is English in every language; the support address and a
// full stop follow it.
constexpr char kSettingsFailed[] =
    "The installer was unable to modify the Windows registry, and thus cannot finish the "
    "installation.  Try installing from an administrator account.  If that doesn't work, "
    "please inform ";

// Sorted by id. "<FOLDER>", "<FILE>", "<FILELIST>", "<INSTALLDIR>" and "<SHORTCUT>" are
// filled in by the installer; \n is a line feed.
constexpr SetupString kStrings[] = {
    // Not translated.
    {10001, "Orvanda"},
    {10002, "Orvanda"},
    {10003, "Settings"},
    {10004, "Interface Language"},
    {10007, "Orvanda\\Orvanda Standard"},
    {10010, "Installation Folder"},
    {10011, "install.txt"},
    {10013, "orvanda-standard.exe"},
    {10015, "Orvanda"},
    {10016, "uninstall.exe"},
    {10025, "Installation Language"},
    {10028, "Software\\Orvanda"},
    {10029, "support@orvanda.example"},

    // English.
    {11002, "English"},
    {11003, "French"},
    {11004, "Spanish"},
    {11005, "German"},
    {11006, "Italian"},
    {11007, "Portuguese"},
    {11010, "Cancel"},
    {11011, "Next"},
    {11012, "Browse..."},
    {11013, "The file \"install.txt\" was not found.  Installation cancelled."},
    {11014, "Installation instructions are available in the following languages.  Please "
            "choose one."},
    {11016, "Installation Folder"},
    {11017, "In which folder do you want to install Orvanda?   Click \"Next\" to install it in "
            "the specified folder.  To install it in a different folder, click \"Browse.\""},
    {11018, "The folder <FOLDER> can't be created.  Installation has been cancelled."},
    {11020, "Orvanda's installer was unable to copy the following files:\n\n<FILELIST>\nPlease "
            "consult the file readme.txt for instructions on how to install Orvanda manually."},
    {11021, "Orvanda has been installed in folder <INSTALLDIR>.  You may launch it by choosing "
            "<SHORTCUT> from the Programs section of the Start menu."},
    {11022, "Installing Orvanda..."},
    {11023, "Please choose the folder in which you wish to install Orvanda."},
    {11024, "Creating folders."},
    {11025, "Copying <FILE>."},
    {11026, "Updating the registry."},
    {11027, "Adding Orvanda to the Start menu."},
    {11035, kSettingsFailed},

    // French.
    {12002, "Anglais"},
    {12003, "Français"},
    {12004, "Espagnol"},
    {12005, "Allemand"},
    {12006, "Italien"},
    {12007, "Portugais"},
    {12010, "Annuler"},
    {12011, "Suivant"},
    {12012, "Parcourir..."},
    {12013, "Le fichier \"install.txt\" manque à sa place.  L'installation est interrompue."},
    {12014, "Le guide d'installation peut se présenter dans les langues suivantes.  Quelle "
            "langue préférez-vous\u00A0?"},
    {12016, "Dossier d'installation"},
    {12017, "Dans quel dossier voulez-vous installer Orvanda\u00A0?   Cliquez sur "
            "«\u00A0Suivant\u00A0» pour "
            "l'installer dans le dossier indiqué.  Pour l'installer dans un autre dossier, "
            "cliquez sur «\u00A0Parcourir\u00A0»."},
    {12018, "Le dossier <FOLDER> ne peut pas être créé.  L'installation a été interrompue."},
    {12020,
     "Le programme d'installation d'Orvanda n'a pas pu copier les fichiers "
     "suivants\u00A0:\n\n<FILELIST>\nLe fichier readme.txt explique comment installer Orvanda "
     "à la main."},
    {12021, "Orvanda a été installé dans le dossier <INSTALLDIR>.  Vous pouvez le lancer en "
            "choisissant <SHORTCUT> dans la section Programmes du menu Démarrer."},
    {12022, "Installation d'Orvanda..."},
    {12023, "Veuillez choisir le dossier dans lequel vous souhaitez installer Orvanda."},
    {12024, "Création des dossiers."},
    {12025, "Copie de <FILE>."},
    {12026, "Mise à jour du registre."},
    {12027, "Ajout d'Orvanda au menu Démarrer."},
    {12035, kSettingsFailed},

    // Spanish.
    {13002, "Inglés"},
    {13003, "Francés"},
    {13004, "Español"},
    {13005, "Alemán"},
    {13006, "Italiano"},
    {13007, "Portugués"},
    {13010, "Cancelar"},
    {13011, "Siguiente"},
    {13012, "Examinar..."},
    {13013, "El archivo \"install.txt\" no se encontró.  Se ha cancelado la instalación."},
    {13014, "Hay instrucciones para la instalación de este programa en los idiomas "
            "siguientes.  Seleccione uno, por favor."},
    {13016, "Carpeta de instalación"},
    {13017, "¿En qué carpeta desea instalar Orvanda?   Haga clic en \"Siguiente\" para "
            "instalarlo en la carpeta indicada.  Para instalarlo en otra carpeta, haga clic en "
            "\"Examinar\"."},
    {13018, "No se puede crear la carpeta <FOLDER>.  Se ha cancelado la instalación."},
    {13020, "El instalador de Orvanda no pudo copiar los archivos siguientes:\n\n<FILELIST>\n"
            "Consulte el archivo readme.txt para saber cómo instalar Orvanda manualmente."},
    {13021, "Orvanda se ha instalado en la carpeta <INSTALLDIR>.  Puede iniciarlo eligiendo "
            "<SHORTCUT> en la sección Programas del menú Inicio."},
    {13022, "Instalando Orvanda..."},
    {13023, "Elija la carpeta en la que desea instalar Orvanda."},
    {13024, "Creando las carpetas."},
    {13025, "Copiando <FILE>."},
    {13026, "Actualizando el registro."},
    {13027, "Añadiendo Orvanda al menú Inicio."},
    {13035, kSettingsFailed},

    // German.
    {14002, "Englisch"},
    {14003, "Französisch"},
    {14004, "Spanisch"},
    {14005, "Deutsch"},
    {14006, "Italienisch"},
    {14007, "Portugiesisch"},
    {14010, "Abbrechen"},
    {14011, "Weiter"},
    {14012, "Durchsuchen..."},
    {14013, "Die Datei \"install.txt\" fehlt.  Die Installation wird abgebrochen."},
    {14014, "Installationsanweisungen sind in verschiedenen Sprachen verfügbar. Bitte wählen "
            "Sie eine dieser Sprachen aus."},
    {14016, "Installationsordner"},
    {14017, "In welchem Ordner möchten Sie Orvanda installieren?   Klicken Sie auf „Weiter“, "
            "um es in den angegebenen Ordner zu installieren.  Um es in einen anderen Ordner zu "
            "installieren, klicken Sie auf „Durchsuchen“."},
    {14018, "Der Ordner <FOLDER> kann nicht erstellt werden.  Die Installation wurde "
            "abgebrochen."},
    {14020, "Das Installationsprogramm von Orvanda konnte die folgenden Dateien nicht "
            "kopieren:\n\n<FILELIST>\nIn der Datei readme.txt steht, wie Sie Orvanda von Hand "
            "installieren."},
    {14021, "Orvanda wurde im Ordner <INSTALLDIR> installiert.  Sie können es starten, indem Sie "
            "im Startmenü unter „Programme“ <SHORTCUT> wählen."},
    {14022, "Orvanda wird installiert..."},
    {14023, "Bitte wählen Sie den Ordner, in den Orvanda installiert werden soll."},
    {14024, "Ordner werden erstellt."},
    {14025, "<FILE> wird kopiert."},
    {14026, "Die Registrierung wird aktualisiert."},
    {14027, "Orvanda wird zum Startmenü hinzugefügt."},
    {14035, kSettingsFailed},

    // Italian.
    {15002, "Inglese"},
    {15003, "Francese"},
    {15004, "Spagnolo"},
    {15005, "Tedesco"},
    {15006, "Italiano"},
    {15007, "Portoghese"},
    {15010, "Annulla"},
    {15011, "Avanti"},
    {15012, "Sfoglia..."},
    {15013, "Il file \"install.txt\" non è stato trovato. L'installazione è stata cancellata."},
    {15014, "Le istruzioni per l'installazione sono disponibili in diverse lingue. Si prega di "
            "sceglierne una."},
    {15016, "Cartella di installazione"},
    {15017, "In quale cartella desidera installare Orvanda?   Faccia clic su \"Avanti\" per "
            "installarlo nella cartella indicata.  Per installarlo in un'altra cartella, faccia "
            "clic su \"Sfoglia\"."},
    {15018, "Impossibile creare la cartella <FOLDER>.  L'installazione è stata annullata."},
    {15020, "Il programma di installazione di Orvanda non è riuscito a copiare i file "
            "seguenti:\n\n<FILELIST>\nConsulti il file readme.txt per sapere come installare "
            "Orvanda manualmente."},
    {15021, "Orvanda è stato installato nella cartella <INSTALLDIR>.  Può avviarlo scegliendo "
            "<SHORTCUT> dalla sezione Programmi del menu Start."},
    {15022, "Installazione di Orvanda in corso..."},
    {15023, "Scelga la cartella in cui desidera installare Orvanda."},
    {15024, "Creazione delle cartelle."},
    {15025, "Copia di <FILE>."},
    {15026, "Aggiornamento del registro."},
    {15027, "Aggiunta di Orvanda al menu Start."},
    {15035, kSettingsFailed},

    // Portuguese.
    {16002, "Inglês"},
    {16003, "Francês"},
    {16004, "Espanhol"},
    {16005, "Alemão"},
    {16006, "Italiano"},
    {16007, "Português"},
    {16010, "Cancelar"},
    {16011, "Avançar"},
    {16012, "Procurar..."},
    {16013, "O arquivo \"install.txt\" não foi encontrado. Instalação cancelada."},
    {16014, "As instruções de instalação estão disponíveis nos seguintes idiomas. Escolha um."},
    {16016, "Pasta de instalação"},
    {16017, "Em que pasta deseja instalar o Orvanda?   Clique em \"Avançar\" para instalá-lo na "
            "pasta indicada.  Para instalá-lo em outra pasta, clique em \"Procurar\"."},
    {16018, "Não foi possível criar a pasta <FOLDER>.  A instalação foi cancelada."},
    {16020, "O instalador do Orvanda não conseguiu copiar os seguintes arquivos:\n\n<FILELIST>\n"
            "Consulte o arquivo readme.txt para saber como instalar o Orvanda manualmente."},
    {16021, "O Orvanda foi instalado na pasta <INSTALLDIR>.  Você pode iniciá-lo escolhendo "
            "<SHORTCUT> na seção Programas do menu Iniciar."},
    {16022, "Instalando o Orvanda..."},
    {16023, "Escolha a pasta em que deseja instalar o Orvanda."},
    {16024, "Criando as pastas."},
    {16025, "Copiando <FILE>."},
    {16026, "Atualizando o registro."},
    {16027, "Adicionando o Orvanda ao menu Iniciar."},
    {16035, kSettingsFailed},
};

// SortedById is evaluated at compile time, so an entry added out of id order stops the build
// instead of misbehaving at run time. Every group's 035 entry uses the same English constant,
// kSettingsFailed, so that message is never translated. The script's file name appears both as id
// 10011 and literally inside every 013 message, so renaming it means changing both. Id 10007 keeps
// its backslash, which the installer's SubfolderPath turns into "/". Ids 10013 and 10016 pass
// through PlatformFileName before use.
static_assert(SortedById(kStrings), "the installer's strings must be sorted by id");

constexpr SetupStrings kTable{kStrings};

} // namespace

// Every call returns a reference to the same kTable. Installer.cpp's Strings and Raw reach all
// text through here: untranslated ids through the one-argument Text, and translated ones with the
// chosen language.
const SetupStrings& InstallerStrings() {
    // The table holds every language at once. Choosing a language changes only the language
    // argument the installer passes to Text, never this object.
    return kTable;
}

} // namespace ov
