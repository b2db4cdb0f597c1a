#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QVariant>
#include <utility>

// A control that describes another for screen readers: the search result label describes the
// search box. Each keeps its partner as a property of its own, so that the accessible interface
// Qt makes for either, whenever it makes one, finds it.
namespace zirkulon {

// The box's description, and the label's box.
inline constexpr char kDescribedByProperty[] = "zirkulon_described_by";
inline constexpr char kDescriptionForProperty[] = "zirkulon_description_for";

using AccessibleRelations = QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>;

inline QObject* PartnerOf(const QObject& control, const char* property) {
  return control.property(property).value<QObject*>();
}

// Adds the control's partner, when it has one that is still there, to what Qt's own interface
// relates, as `relation` of the partner to the control.
inline AccessibleRelations WithPartner(AccessibleRelations relations, const QObject& control,
                                       const char* property, QAccessible::Relation relation,
                                       QAccessible::Relation match) {
  QObject* partner = PartnerOf(control, property);
  if (partner == nullptr || !(match & relation)) return relations;
  if (QAccessibleInterface* other = QAccessible::queryAccessibleInterface(partner)) {
    relations.append({other, relation});
  }
  return relations;
}

}  // namespace zirkulon
