// The AI comparison's answer as plain paragraphs: emphasis and heading marks removed.
export function comparisonParagraphs(analysis: unknown): string[] {
  if (typeof analysis !== 'string') return []
  return analysis
    .replace(/\*\*|\*/g, '')
    .replace(/^[ \t]{0,3}#{1,6}[ \t]*/gm, '')
    .split(/\n\s*\n/)
    .map((p) => p.trim())
    .filter(Boolean)
}
