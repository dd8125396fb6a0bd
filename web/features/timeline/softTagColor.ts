// The soft-tag palette of the current theme arrives with the analytics pages; until then a colour passes as it is.
export function softTagColor(colour: string): string {
  return colour
}
