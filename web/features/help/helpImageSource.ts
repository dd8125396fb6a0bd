/** A help image's address: "/images/…" and http(s) addresses as given, a bare name under /images/. */
export function helpImageSource(src: string): string {
  if (!src) return ''
  return src.startsWith('/images/') || src.startsWith('http') ? src : `/images/${src}`
}
