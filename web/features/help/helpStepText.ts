// A step's text with its bracketed control names marked, so they show as inline code.

export interface StepSegment {
  text: string
  control: boolean
}

export function stepSegments(step: string): StepSegment[] {
  const segments: StepSegment[] = []
  const pattern = /\[([^\][]+)\]/g
  let from = 0
  for (let m = pattern.exec(step); m; m = pattern.exec(step)) {
    if (m.index > from) segments.push({ text: step.slice(from, m.index), control: false })
    segments.push({ text: m[1]!, control: true })
    from = m.index + m[0].length
  }
  if (from < step.length) segments.push({ text: step.slice(from), control: false })
  return segments
}
