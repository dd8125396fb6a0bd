/** The public shared-review page: starts bare and passes the guard untouched. */
export function isSharedReviewPath(path: string): boolean {
  return /^\/business-review\/shared\/?$/i.test(path)
}
