interface Span { startTime: string; endTime: string }

/** Spans that only touch at an end do not overlap. */
export function overlaps(a: Span, b: Span): boolean {
  return Date.parse(a.startTime) < Date.parse(b.endTime) && Date.parse(b.startTime) < Date.parse(a.endTime)
}

/** The first pair of spans in a batch that overlap each other, by index. */
export function overlapWithin(spans: Span[]): [number, number] | null {
  for (let i = 0; i < spans.length; i++) {
    for (let j = i + 1; j < spans.length; j++) if (overlaps(spans[i]!, spans[j]!)) return [i, j]
  }
  return null
}
