import { describe, expect, it } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import { routeClasses } from './routeClasses'
import { routes } from './routes'

const router = createRouter({ history: createMemoryHistory(), routes })
const classesAt = (path: string, signedIn: boolean) => {
  const route = router.resolve(path)
  return routeClasses(route.path, route.name, signedIn)
}

describe('routeClasses', () => {
  it.each([
    // path, signed in, admin, bare, footer
    ['/', false, false, true, false],
    ['/login', false, false, true, false],
    ['/help', false, false, true, false],
    ['/help', true, false, false, false],
    ['/guide', false, false, false, true],
    ['/reset-password', false, false, false, true],
    ['/verify-email', false, false, false, true],
    ['/guide', true, false, false, false],
    ['/nowhere', false, false, false, true],
    ['/admin/dashboard', false, true, true, false],
    ['/admin/login', true, true, true, false],
    ['/todo', true, false, false, false],
  ])('%s signed in %s', (path, signedIn, adminPage, barePage, showFooter) => {
    expect(classesAt(path, signedIn)).toEqual({ adminPage, barePage, showFooter })
  })
})
