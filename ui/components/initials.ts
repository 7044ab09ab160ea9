/** Initials for a picture-less avatar: first characters of up to two name parts, upper-cased. */
export function initialsOf(name: string | null | undefined): string {
  if (!name) return "?";
  const initials = name
    .split(" ")
    .map((part) => part.charAt(0))
    .filter((first) => first !== "")
    .slice(0, 2)
    .join("")
    .toUpperCase();
  return initials || "?";
}
