export interface RouteClasses {
  adminPage: boolean
  /** Rendered without the application frame. */
  barePage: boolean
  showFooter: boolean
}

export function routeClasses(path: string, name: unknown, signedIn: boolean): RouteClasses {
  // The router matches paths without regard to case, so this does too.
  const adminPage = path.toLowerCase().startsWith('/admin/')
  const publicBare = name === 'home' || name === 'login' || (name === 'help' && !signedIn)
  return {
    adminPage,
    barePage: adminPage || publicBare,
    showFooter: !signedIn && !adminPage && name !== 'login' && name !== 'help' && name !== 'home',
  }
}
