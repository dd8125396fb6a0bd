/**
 * The page numbers the user list offers: current − 2 .. current + 2 inside 1 .. total, widened to
 * five from the first page or back from the last when the window touches either end.
 */
export function userPageWindow(current: number, total: number): number[] {
  if (total < 1) return []
  let start = Math.max(1, current - 2)
  let end = Math.min(total, current + 2)
  if (end - start < 4) {
    if (start === 1) end = Math.min(total, 5)
    else if (end === total) start = Math.max(1, total - 4)
  }
  return Array.from({ length: end - start + 1 }, (_, i) => start + i)
}
