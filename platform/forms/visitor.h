// Double dispatch over the kinds of component, for back ends that build a peer
// per kind. Every Visit does nothing by default, so a new kind breaks no
// visitor; the window classes of the program are visited as Form.
#pragma once

namespace korv::forms {

class BitBtn;
class ComboBox;
class Edit;
class FileDialog;
class Form;
class GroupBox;
class Image;
class Label;
class MainMenu;
class MaskEdit;
class Memo;
class MenuItem;
class Panel;
class RadioGroup;
class StaticText;
class StatusBar;
class StringGrid;
class Timer;
class ToolBar;

class ComponentVisitor {
 public:
  virtual ~ComponentVisitor() = default;
  virtual void Visit(Form&) {}
  virtual void Visit(StringGrid&) {}
  virtual void Visit(ComboBox&) {}
  virtual void Visit(RadioGroup&) {}
  virtual void Visit(Edit&) {}
  virtual void Visit(MaskEdit&) {}
  virtual void Visit(Memo&) {}
  virtual void Visit(Label&) {}
  virtual void Visit(StaticText&) {}
  virtual void Visit(GroupBox&) {}
  virtual void Visit(Panel&) {}
  virtual void Visit(Image&) {}
  virtual void Visit(BitBtn&) {}
  virtual void Visit(ToolBar&) {}
  virtual void Visit(StatusBar&) {}
  virtual void Visit(MainMenu&) {}
  virtual void Visit(MenuItem&) {}
  virtual void Visit(Timer&) {}
  virtual void Visit(FileDialog&) {}  // open and save dialogs (FileDialog::IsSave)
};

}  // namespace korv::forms
