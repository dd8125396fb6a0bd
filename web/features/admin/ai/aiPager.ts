// The usage list's page buttons: the first, the last, and those within 2 of the current page.
export function pagerPages(current: number, totalPages: number): number[] {
  const pages: number[] = []
  for (let p = 1; p <= totalPages; p++) {
    if (p === 1 || p === totalPages || Math.abs(p - current) <= 2) pages.push(p)
  }
  return pages
}

/** Digits grouped by commas; a missing value as 0. */
export function groupedDigits(value: unknown): string {
  const n = Number(value)
  return (Number.isFinite(n) ? Math.round(n) : 0).toLocaleString('en-US')
}

/** A local date as "YYYY-MM-DD". */
export function localDate(d: Date): string {
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`
}

/** The custom period's defaults: 29 days before today, and today. */
export function defaultCustomRange(now: Date = new Date()): { start: string; end: string } {
  const start = new Date(now.getFullYear(), now.getMonth(), now.getDate() - 29)
  return { start: localDate(start), end: localDate(now) }
}
