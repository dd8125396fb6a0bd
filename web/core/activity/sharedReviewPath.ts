/** The public shared-review page reports nothing. */
export function isSharedReviewPath(path: string): boolean {
  return path.toLowerCase().startsWith('/business-review/shared')
}
