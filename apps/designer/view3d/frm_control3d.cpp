/*
 * Builds a tabbed modal dialog whose controls start from the stored 3D settings and write each
 * change back as it is made. The constructor reads the settings once, fills one page per topic and
 * connects the controls to save(), which stores a single key as text. Nothing is held back for OK,
 * so the two dialog buttons only decide the result the caller gets. The texture page can open a
 * nested editor, after which its list is read again.
 */
#include "apps/designer/view3d/frm_control3d.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "apps/designer/shell/design_shell.h"
#include "apps/designer/view3d/frm_texture_select.h"
#include "apps/designer/view3d/texture_folder.h"
#include "core/view3d/view3d_settings.h"

namespace kor::designer {

namespace {

// A layout constructed with a widget as its parent becomes that widget's layout. Callers rely on
// this to add controls through layout(), and the stretch loop at the end of the constructor relies
// on it being a QVBoxLayout.
QWidget* page(QTabWidget* tabs, const QString& title) {
  auto* widget = new QWidget(tabs);
  new QVBoxLayout(widget);
  tabs->addTab(widget, title);
  return widget;
}

}  // namespace

Frm_Control3D::Frm_Control3D(DesignShell& shell, QWidget* parent)
    : QDialog(parent), m_shell(shell), m_tabs(new QTabWidget(this)) {
  setObjectName("Frm_Control3D");
  setWindowTitle("3D Model Options");
  setModal(true);
  const view3d::View3DSettings settings = view3d::readView3DSettings(shell.settingsStore());
  namespace k = view3d::keys3d;

  QWidget* construct = page(m_tabs, "Construct Models");
  const struct {
    const char* text;
    std::string_view key;
    bool on;
  } plots[] = {{"Wireframe", k::kPlotWireframe, settings.plot.wireframe},
               {"Solid", k::kPlotSolid, settings.plot.solid},
               {"Volume", k::kPlotVolume, settings.plot.volume},
               {"Rendered", k::kPlotRendered, settings.plot.rendered},
               {"Texture Mapped", k::kPlotTextured, settings.plot.textured}};
  // Each box gets its state before it is connected, so opening the dialog writes nothing. The
  // lambda holds its own copy of the key view because plots is gone once the constructor returns.
  for (const auto& plot : plots) {
    auto* box = new QCheckBox(plot.text, construct);
    box->setObjectName(QString("Chk_") + QString(plot.text).remove(' '));
    box->setChecked(plot.on);
    connect(box, &QCheckBox::toggled, this,
            [this, key = plot.key](bool on) { save(key, on ? "1" : "0"); });
    construct->layout()->addWidget(box);
  }

  QWidget* detail = page(m_tabs, "Detail Level");
  // The button id is the detail level itself, so a click hands 1, 3 or 5 straight to save(). If
  // the level read is another number, no option starts out checked.
  m_detail = new QButtonGroup(this);
  for (const auto& [text, level] : {std::pair{"Lowest / Fastest", 1}, std::pair{"Medium", 3},
                                    std::pair{"Highest / Slowest", 5}}) {
    auto* option = new QRadioButton(text, detail);
    option->setChecked(settings.detailLevel == level);
    m_detail->addButton(option, level);
    detail->layout()->addWidget(option);
  }
  connect(m_detail, &QButtonGroup::idClicked, this,
          [this](int level) { save(k::kDetailLevel, QString::number(level)); });

  QWidget* antiAlias = page(m_tabs, "Antialias Level");
  m_antiAlias = new QButtonGroup(this);
  const char* levels[] = {"Lowest/Fastest", "1", "2", "3", "4", "Highest/Slowest"};
  // The index into levels is both the button id and the stored value, so the order of the labels
  // matters: the first stands for 0, the last for 5.
  for (int level = 0; level <= 5; ++level) {
    auto* option = new QRadioButton(levels[level], antiAlias);
    // The level the view uses, 0 when none was saved.
    option->setChecked(settings.antiAliasLevel == level);
    m_antiAlias->addButton(option, level);
    antiAlias->layout()->addWidget(option);
  }
  connect(m_antiAlias, &QButtonGroup::idClicked, this,
          [this](int level) { save(k::kAntiAliasLevel, QString::number(level)); });

  QWidget* lights = page(m_tabs, "Light Details");
  auto* two = new QCheckBox("2 Lights", lights);
  two->setObjectName("Chk_TwoLights");
  two->setChecked(settings.twoLights);
  connect(two, &QCheckBox::toggled, this, [this](bool on) { save(k::kTwoLights, on ? "1" : "0"); });
  lights->layout()->addWidget(two);

  QWidget* textures = page(m_tabs, "Textures");
  m_selectedTexture =
      new QLabel("Selected Texture: " + QString::fromStdString(settings.textures), textures);
  textures->layout()->addWidget(m_selectedTexture);
  textures->layout()->addWidget(new QLabel("Available Textures", textures));
  m_textureSets = new QListWidget(textures);
  m_textureSets->setObjectName("Lst_Textures");
  textures->layout()->addWidget(m_textureSets);
  connect(m_textureSets, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    save(k::kTextures, item->text());
    m_selectedTexture->setText("Selected Texture: " + item->text());
  });
  refreshTextureSets();
  auto* edit = new QPushButton("Edit", textures);
  edit->setObjectName("Cmd_Edit");
  connect(edit, &QPushButton::clicked, this, [this] {
    // exec() blocks until the editor closes. The list is refilled whatever the result, because the
    // editor can save a set from its menu and still be dismissed afterwards.
    Frm_TextureSelect editor(m_shell, this);
    editor.exec();
    refreshTextureSets();
  });
  textures->layout()->addWidget(edit);

  // Runs after the pages are filled, so the stretch ends up below the controls and keeps them at
  // the top.
  for (int t = 0; t < m_tabs->count(); ++t) {
    static_cast<QVBoxLayout*>(m_tabs->widget(t)->layout())->addStretch(1);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addWidget(buttons);
  resize(600, 340);
}

// Gives -1 when no option is checked, which happens if the level read was outside 0 to 5.
int Frm_Control3D::antiAliasShown() const { return m_antiAlias->checkedId(); }

void Frm_Control3D::refreshTextureSets() {
  // addItems appends, so without the clear a refill would list the sets twice.
  m_textureSets->clear();
  m_textureSets->addItems(textureSetNames(m_shell.shippedFolder()));
}

void Frm_Control3D::save(std::string_view key, const QString& value) {
  // A choice that cannot be stored keeps the view as it was; nothing to ask.
  (void)view3d::write3DSetting(m_shell.settingsStore(), key, value.toStdString());
}

}  // namespace kor::designer
